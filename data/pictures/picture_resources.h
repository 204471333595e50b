#pragma once
// Where the program's pictures live among the Qt resources (the two 60 x 10
// line pictures and the 360 x 360 Taiji picture), and a loader for the Taiji
// picture.

#include <QPixmap>
#include <QString>

#include "model/hexagram_code.h"

namespace orlenta {

// ":/pictures/yang.jpg" or ":/pictures/yin.jpg".
QString linePictureResource(LinePicture picture);

// ":/pictures/taiji.jpg".
QString taijiPictureResource();

// The decoded Taiji picture; needs a QGuiApplication.
QPixmap taijiPixmap();

}  // namespace orlenta
