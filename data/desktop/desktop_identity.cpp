#include "data/desktop/desktop_identity.h"

#include <QGuiApplication>
#include <QIcon>

namespace orlenta {

void applyDesktopIdentity() {
  QIcon icon;
  for (const int size : {16, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/orlenta-%1.png").arg(size), QSize(size, size));
  }
  QGuiApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName(QStringLiteral(ORLENTA_APP_ID));
}

}  // namespace orlenta
