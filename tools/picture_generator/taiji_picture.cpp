#include "tools/picture_generator/taiji_picture.h"

#include <QPainter>

#include "tools/picture_generator/trigram_ring.h"
#include "tools/picture_generator/yin_yang_disc.h"

namespace orlenta {
namespace {

constexpr int kSize = 360;
const QColor kRimBlue(16, 48, 176);
const QString kLabelFont = QStringLiteral("Noto Serif CJK SC");

}  // namespace

QImage drawTaijiPicture(int scale) {
  QImage image(kSize * scale, kSize * scale, QImage::Format_RGB32);
  // The painter draws in the 360 x 360 picture's coordinates on any scale.
  if (scale != 1) image.setDevicePixelRatio(scale);
  image.fill(Qt::white);
  QPainter painter(&image);
  const QPointF centre(kSize / 2.0, kSize / 2.0);

  YinYangDisc disc;
  disc.centre = centre;
  disc.radius = 100;
  disc.rimWidth = 8;
  disc.rimColour = kRimBlue;
  paintYinYangDisc(painter, disc);

  TrigramRing ring;
  ring.centre = centre;
  // Whole-pixel sizes keep the upright and level bars sharp.
  ring.innerRadius = 106;
  ring.barThickness = 5;
  ring.barGap = 3;
  ring.barLength = 40;
  ring.brokenGap = 8;
  ring.labelRadius = 131;
  ring.nameSize = 18;
  ring.detailSize = 12;
  ring.lineGap = 2;
  ring.fontFamily = kLabelFont;
  paintTrigramRing(painter, ring);
  return image;
}

}  // namespace orlenta
