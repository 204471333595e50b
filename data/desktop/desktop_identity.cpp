#include "data/desktop/desktop_identity.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

namespace orlenta {

void applyDesktopIdentity() {
  // Every size that the build rendered into the resources (each file's size
  // is read from the file itself). They are read as the PNG files they are:
  // left to find the format itself, Qt would load every image format plugin
  // (Qt Svg among them) to ask each, before the first window.
  QIcon icon;
  const QDir sizes(QStringLiteral(":/icons"));
  for (const QString& name : sizes.entryList(QDir::Files)) {
    QImageReader reader(sizes.filePath(name), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  QGuiApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName(QStringLiteral(ORLENTA_APP_ID));
}

}  // namespace orlenta
