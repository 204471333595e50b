/*
 * Gives the resource paths of the pictures and loads them, taking the "@2x" variant above ratio 1.
 */
#include "data/pictures/picture_resources.h"

#include <QImageReader>

namespace orlenta {

QString linePictureResource(LinePicture picture) {
  return picture == LinePicture::Yang ? QStringLiteral(":/pictures/yang.jpg") : QStringLiteral(":/pictures/yin.jpg");
}

QString taijiPictureResource() { return QStringLiteral(":/pictures/taiji.jpg"); }

QString pictureResourceFor(const QString& resource, qreal devicePixelRatio) {
  if (devicePixelRatio <= 1) return resource;
  const qsizetype dot = resource.lastIndexOf(QLatin1Char('.'));
  return resource.left(dot) + QStringLiteral("@2x") + resource.mid(dot);
}

QPixmap linePixmap(LinePicture picture, qreal devicePixelRatio) {
  return QPixmap(pictureResourceFor(linePictureResource(picture), devicePixelRatio));
}

QPixmap taijiPixmapFor(QSize box, qreal devicePixelRatio) {
  // A ratio of zero or below is taken as 1.
  const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1;
  QImageReader reader(pictureResourceFor(taijiPictureResource(), ratio), "jpeg");
  reader.setAutoDetectImageFormat(false);
  // Example: a 90 x 90 box at ratio 2 decodes 180 x 180 pixels. Setting the ratio to 2 then draws
  // them as 90 x 90.
  reader.setScaledSize((QSizeF(box) * ratio).toSize());
  QPixmap pixmap = QPixmap::fromImage(reader.read());
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

}  // namespace orlenta
