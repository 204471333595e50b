#pragma once
// The two 60 x 10 line pictures: a solid dark-red bar for a yang line and a
// dark-blue bar with an 8-pixel white gap in the middle for a yin line. At
// scale 2 the same pictures for screens with twice the pixel density
// (120 x 20, a 16-pixel gap): every size and edge is a whole pixel.

#include <QImage>

namespace orlenta {

QImage drawYangPicture(int scale = 1);
QImage drawYinPicture(int scale = 1);

}  // namespace orlenta
