#include "data/pictures/picture_resources.h"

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

QPixmap taijiPixmap(qreal devicePixelRatio) {
  return QPixmap(pictureResourceFor(taijiPictureResource(), devicePixelRatio));
}

}  // namespace orlenta
