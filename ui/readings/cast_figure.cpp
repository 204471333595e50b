/*
 * Draws a cast's lines in up to six rows, with the bottom line in the lowest row, and tells screen
 * readers when line children appear or disappear. setLines stores the throws and schedules a
 * repaint. paintEvent and lineRect share the same row arithmetic, so the rectangle lineRect
 * reports is the bar that is painted. Rows not yet thrown show a dashed grey outline.
 */
#include "ui/readings/cast_figure.h"

#include <QAccessible>
#include <QPainter>

#include "model/casting.h"
#include "model/hexagram_code.h"

namespace orlenta {

namespace {

// Six 26-pixel rows plus a 2-pixel margin at the top and bottom give sizeHint's height of 160.
constexpr int kRowHeight = 26;
constexpr int kBarLeft = 56;
constexpr int kBarWidth = 120;
constexpr int kBarHeight = 12;
// This is the break in a yin bar: each half is (120 − 16) / 2 = 52 pixels wide.
constexpr int kGap = 16;
const QColor kYang(176, 2, 1);
const QColor kYin(0, 0, 176);

}  // namespace

// Only the four throws 6..9 have a text; any other value gives an empty string.
QString throwDescription(int line) {
  switch (line) {
    case 9: return QStringLiteral("九 ○ 老阳");
    case 8: return QStringLiteral("八 少阴");
    case 7: return QStringLiteral("七 少阳");
    case 6: return QStringLiteral("六 × 老阴");
    default: return {};
  }
}

CastFigure::CastFigure(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent, false); }

// Lines that go are told before they go, lines that come after they come,
// so that a screen reader can still ask about the line an event names.
void CastFigure::setLines(const std::vector<int>& lines) {
  // Both counts are capped at six because only six rows exist. Going from 4 lines to 2, children 3
  // then 2 are reported gone while the old lines are still held; going from 2 to 5, children 2, 3
  // and 4 are reported made after the new lines are stored.
  const int before = std::min<int>(static_cast<int>(lines_.size()), 6);
  const int after = std::min<int>(static_cast<int>(lines.size()), 6);
  for (int index = before - 1; index >= after; --index) {
    QAccessibleEvent gone(this, QAccessible::ObjectDestroyed);
    gone.setChild(index);
    QAccessible::updateAccessibility(&gone);
  }
  lines_ = lines;
  update();
  for (int index = before; index < after; ++index) {
    QAccessibleEvent made(this, QAccessible::ObjectCreated);
    made.setChild(index);
    QAccessible::updateAccessibility(&made);
  }
  // The description is reported changed only when the number of drawn lines changes.
  if (before != after) {
    QAccessibleEvent progress(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&progress);
  }
}

QRect CastFigure::lineRect(int position) const {
  // Position 6 has its row at the top, at y 2, and position 1 at y 132; the bar sits 7 pixels
  // down, centred in its 26-pixel row.
  const int rowTop = 2 + (6 - position) * kRowHeight;
  return {kBarLeft, rowTop + (kRowHeight - kBarHeight) / 2, kBarWidth, kBarHeight};
}

QSize CastFigure::sizeHint() const { return {280, 6 * kRowHeight + 4}; }

void CastFigure::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  const int count = std::min<int>(static_cast<int>(lines_.size()), 6);
  for (int position = 1; position <= 6; ++position) {
    // Position 1 at the bottom row.
    const int rowTop = 2 + (6 - position) * kRowHeight;
    const QRect bar = lineRect(position);
    if (position > count) {
      painter.setPen(QPen(QColor(200, 200, 200), 1, Qt::DashLine));
      // The outline is shrunk by one pixel so the 1-pixel pen stays inside the bar's rectangle.
      painter.drawRect(bar.adjusted(0, 0, -1, -1));
      continue;
    }
    const int line = lines_[static_cast<std::size_t>(position - 1)];
    const bool yang = isYangLine(line);
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, rowTop, kBarLeft - 8, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromStdString(linePositionName(position, yang)));
    if (yang) {
      painter.fillRect(bar, kYang);
    } else {
      const int half = (kBarWidth - kGap) / 2;
      painter.fillRect(QRect(bar.left(), bar.top(), half, kBarHeight), kYin);
      // With the bar from x 56 to 175, the halves cover 56..107 and 124..175, which leaves 16
      // pixels between them.
      painter.fillRect(QRect(bar.right() + 1 - half, bar.top(), half, kBarHeight), kYin);
    }
    // The throw's text is red for a line that isMovingLine counts as moving, and black otherwise.
    painter.setPen(isMovingLine(line) ? QColor(200, 0, 0) : Qt::black);
    painter.drawText(QRect(kBarLeft + kBarWidth + 10, rowTop, width() - kBarLeft - kBarWidth - 10, kRowHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, throwDescription(line));
  }
}

}  // namespace orlenta
