#pragma once
// The 360 x 360 Taiji picture of the main window: a yin-yang disc with a blue
// rim, ringed by the eight trigrams in the Fu Xi arrangement (乾 at the top),
// each labelled with its name, direction and nature. At scale 2 the same
// picture drawn on 720 x 720 pixels, for screens with twice the density.

#include <QImage>

namespace orlenta {

QImage drawTaijiPicture(int scale = 1);

}  // namespace orlenta
