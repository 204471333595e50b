#include "tools/picture_generator/yin_yang_disc.h"

#include <QPainter>
#include <QPainterPath>

namespace orlenta {
namespace {

QPainterPath circle(QPointF centre, double radius) {
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

}  // namespace

void paintYinYangDisc(QPainter& painter, const YinYangDisc& disc) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);

  painter.setBrush(disc.rimColour);
  painter.drawPath(circle(disc.centre, disc.radius));

  const double r = disc.radius - disc.rimWidth;
  const QPointF upperHead = disc.centre + QPointF(0, -r / 2);
  const QPointF lowerHead = disc.centre + QPointF(0, r / 2);

  // The black ground first, then the white shape over it: the left half,
  // plus the upper head, minus the lower head.
  painter.setBrush(Qt::black);
  painter.drawPath(circle(disc.centre, r));

  QPainterPath leftHalf;
  leftHalf.moveTo(disc.centre + QPointF(0, -r));
  leftHalf.arcTo(QRectF(disc.centre.x() - r, disc.centre.y() - r, 2 * r, 2 * r), 90, 180);
  leftHalf.closeSubpath();
  const QPainterPath white = leftHalf.united(circle(upperHead, r / 2)).subtracted(circle(lowerHead, r / 2));
  painter.setBrush(Qt::white);
  painter.drawPath(white);

  // The eyes: black in the white head, white in the black head.
  const double eye = r / 7;
  painter.setBrush(Qt::black);
  painter.drawPath(circle(upperHead, eye));
  painter.setBrush(Qt::white);
  painter.drawPath(circle(lowerHead, eye));

  painter.restore();
}

}  // namespace orlenta
