#pragma once
// The eight trigrams around the disc in the Fu Xi arrangement, each drawn as
// three bars across its radius (the bottom line nearest the centre) with an
// upright label outside: name, direction and nature.

#include <QPointF>
#include <QString>

class QPainter;

namespace orlenta {

struct TrigramRing {
  QPointF centre;
  double innerRadius = 0;  // where the bottom lines lie
  double barThickness = 0;
  double barGap = 0;  // between two lines of one trigram
  double barLength = 0;
  double brokenGap = 0;    // the break in a yin line
  double labelRadius = 0;  // nearest edge of the labels
  int nameSize = 0;        // pixel size of the trigram's name
  int detailSize = 0;      // pixel size of direction and nature
  double lineGap = 0;      // between the ink of two label lines
  QString fontFamily;
};

void paintTrigramRing(QPainter& painter, const TrigramRing& ring);

}  // namespace orlenta
