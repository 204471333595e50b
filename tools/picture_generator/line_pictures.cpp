/*
 * Draws the yang and yin line pictures as filled bars, scaling every dimension by the same integer
 * factor.
 */
#include "tools/picture_generator/line_pictures.h"

#include <QColor>
#include <QPainter>

namespace orlenta {
namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 10;
// 26 + 8 + 26 = 60, so the gap is centred; at scale 2 it spans columns 52..67.
constexpr int kGapLeft = 26;  // first white column of the yin picture
constexpr int kGapWidth = 8;  // columns 26..33

const QColor kYangRed(176, 2, 1);
const QColor kYinBlue(0, 0, 176);

QImage filledBar(const QColor& colour, int scale) {
  QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

}  // namespace

QImage drawYangPicture(int scale) { return filledBar(kYangRed, scale); }

QImage drawYinPicture(int scale) {
  QImage image = filledBar(kYinBlue, scale);
  QPainter painter(&image);
  painter.fillRect(kGapLeft * scale, 0, kGapWidth * scale, kHeight * scale, Qt::white);
  return image;
}

}  // namespace orlenta
