#include "data/desktop/desktop_identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

namespace orlenta {

void applyDesktopIdentity() {
  // Every size that the build rendered into the resources (each file's size
  // is read from the file itself).
  QIcon icon;
  const QDir sizes(QStringLiteral(":/icons"));
  for (const QString& name : sizes.entryList(QDir::Files)) icon.addFile(sizes.filePath(name));
  QGuiApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName(QStringLiteral(ORLENTA_APP_ID));
}

}  // namespace orlenta
