#pragma once
// The two 60 x 10 line pictures: a solid dark-red bar for a yang line and a
// dark-blue bar with an 8-pixel white gap in the middle for a yin line.

#include <QImage>

namespace orlenta {

QImage drawYangPicture();
QImage drawYinPicture();

}  // namespace orlenta
