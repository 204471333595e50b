#include "data/pictures/picture_resources.h"

namespace orlenta {

QString linePictureResource(LinePicture picture) {
  return picture == LinePicture::Yang ? QStringLiteral(":/pictures/yang.jpg")
                                      : QStringLiteral(":/pictures/yin.jpg");
}

QString taijiPictureResource() { return QStringLiteral(":/pictures/taiji.jpg"); }

QPixmap taijiPixmap() { return QPixmap(taijiPictureResource()); }

}  // namespace orlenta
