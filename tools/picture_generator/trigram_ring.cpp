#include "tools/picture_generator/trigram_ring.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QtMath>

#include <array>
#include <cmath>

namespace orlenta {
namespace {

struct Trigram {
  const char* name;
  const char* code;  // bottom line first, "1" solid
  const char* direction;
  const char* nature;
};

// Clockwise from the top, 45 degrees apart.
constexpr std::array<Trigram, 8> kFuXiOrder{{
    {"乾", "111", "正南", "纯阳，天"},
    {"巽", "011", "西南", "风"},
    {"坎", "010", "正西", "水"},
    {"艮", "001", "西北", "山"},
    {"坤", "000", "正北", "纯阴，地"},
    {"震", "100", "东北", "雷"},
    {"离", "101", "正东", "火"},
    {"兑", "110", "东南", "泽"},
}};

void paintBars(QPainter& painter, const TrigramRing& ring, const Trigram& trigram, double angle) {
  painter.save();
  painter.translate(ring.centre);
  painter.rotate(angle);  // local -y points outwards
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  const double pitch = ring.barThickness + ring.barGap;
  const double half = ring.barLength / 2;
  for (int line = 0; line < 3; ++line) {
    const double top = -(ring.innerRadius + line * pitch + ring.barThickness);
    if (trigram.code[line] == '1') {
      painter.drawRect(QRectF(-half, top, ring.barLength, ring.barThickness));
    } else {
      const double piece = half - ring.brokenGap / 2;
      painter.drawRect(QRectF(-half, top, piece, ring.barThickness));
      painter.drawRect(QRectF(half - piece, top, piece, ring.barThickness));
    }
  }
  painter.restore();
}

struct LabelLine {
  QString text;
  QFont font;
  QRectF ink;  // tight bounding box of the glyphs, relative to the baseline origin
};

// The lines of a label, stacked by the ink of their glyphs (the CJK font's own
// line height would waste the little room between the ring and the border).
std::array<LabelLine, 3> labelLines(const TrigramRing& ring, const Trigram& trigram) {
  QFont nameFont(ring.fontFamily);
  nameFont.setPixelSize(ring.nameSize);
  nameFont.setWeight(QFont::Bold);
  QFont smallFont(ring.fontFamily);
  smallFont.setPixelSize(ring.detailSize);
  std::array<LabelLine, 3> lines{{
      {QString::fromUtf8(trigram.name), nameFont, {}},
      {QString::fromUtf8(trigram.direction), smallFont, {}},
      {QStringLiteral("(") + QString::fromUtf8(trigram.nature) + QStringLiteral(")"), smallFont, {}},
  }};
  for (auto& line : lines) {
    QPainterPath outline;
    outline.addText(0, 0, line.font, line.text);
    line.ink = outline.boundingRect();
  }
  return lines;
}

// Centred lines stacked into a block whose edge nearest the centre touches
// labelRadius along the trigram's direction, upright whatever the angle.
void paintLabel(QPainter& painter, const TrigramRing& ring, const Trigram& trigram, double angle) {
  const auto lines = labelLines(ring, trigram);
  double width = 0;
  double height = ring.lineGap * (lines.size() - 1);
  for (const auto& line : lines) {
    width = std::max(width, line.ink.width());
    height += line.ink.height();
  }

  const double radians = qDegreesToRadians(angle);
  const QPointF outward(std::sin(radians), -std::cos(radians));
  const double reach = std::abs(outward.x()) * width / 2 + std::abs(outward.y()) * height / 2;
  const QPointF blockCentre = ring.centre + outward * (ring.labelRadius + reach);

  painter.save();
  painter.setPen(Qt::black);
  double top = blockCentre.y() - height / 2;
  for (const auto& line : lines) {
    painter.setFont(line.font);
    // Whole-pixel baselines render the small glyphs crisper.
    const QPointF origin(std::round(blockCentre.x() - line.ink.width() / 2 - line.ink.left()),
                         std::round(top - line.ink.top()));
    painter.drawText(origin, line.text);
    top += line.ink.height() + ring.lineGap;
  }
  painter.restore();
}

}  // namespace

void paintTrigramRing(QPainter& painter, const TrigramRing& ring) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (std::size_t i = 0; i < kFuXiOrder.size(); ++i) {
    const double angle = 45.0 * static_cast<double>(i);
    paintBars(painter, ring, kFuXiOrder[i], angle);
    paintLabel(painter, ring, kFuXiOrder[i], angle);
  }
  painter.restore();
}

}  // namespace orlenta
