#pragma once
// Paints a black-and-white yin-yang disc with a coloured rim.

#include <QColor>
#include <QPointF>

class QPainter;

namespace orlenta {

struct YinYangDisc {
  QPointF centre;
  double radius = 0;  // outer edge of the rim
  double rimWidth = 0;
  QColor rimColour;
};

// White (yang) holds the left side with its head at the top, black (yin) the
// right side with its head at the bottom, so yang is full at the top.
void paintYinYangDisc(QPainter& painter, const YinYangDisc& disc);

}  // namespace orlenta
