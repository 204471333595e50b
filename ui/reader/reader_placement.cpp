/*
 * Picks the reader window's outer frame. placeReader gathers candidate top-left points in priority
 * order, moves each inside the screen with inside, and scores it with coverage against the view
 * windows. The first candidate with the lowest score wins, so earlier candidates win ties.
 */
#include "ui/reader/reader_placement.h"

#include <algorithm>

namespace orlenta {

namespace {

// Pixels left between the reader and a window it is placed beside.
constexpr int kGap = 8;

QRect inside(QPoint topLeft, QSize size, const QRect& screen) {
  // QRect::right is left + width - 1, hence the +1. On a screen from x 0 to 1919 with an 800 px
  // frame, left is clamped to 0..1120. The max keeps the range valid when the frame is as wide as
  // the screen.
  const int left = std::clamp(topLeft.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - size.width()));
  const int top = std::clamp(topLeft.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - size.height()));
  return QRect(QPoint(left, top), size);
}

// Right of, left of, below and above a window, top- or left-aligned with it.
void addAround(std::vector<QPoint>& places, const QRect& window, QSize size) {
  places.emplace_back(window.right() + 1 + kGap, window.top());
  places.emplace_back(window.left() - kGap - size.width(), window.top());
  places.emplace_back(window.left(), window.bottom() + 1 + kGap);
  places.emplace_back(window.left(), window.top() - kGap - size.height());
}

}  // namespace

// Only windows the frame actually overlaps are counted. The width × height product is taken in
// long long so large areas cannot overflow int.
Coverage coverage(const QRect& frame, const std::vector<QRect>& windows) {
  Coverage result;
  for (const QRect& window : windows) {
    const QRect common = frame.intersected(window);
    if (common.isEmpty()) continue;
    ++result.windows;
    result.area += static_cast<long long>(common.width()) * common.height();
  }
  return result;
}

QRect placeReader(const ReaderPlacementInput& input) {
  const QRect& screen = input.screen;
  // Each dimension is capped by the screen's, so inside can always fit the frame.
  const QSize size = input.preferredSize.boundedTo(screen.size());
  std::vector<QPoint> places;
  if (input.savedPlace) places.push_back(*input.savedPlace);
  if (input.source) addAround(places, *input.source, size);
  for (const QRect& window : input.viewWindows) addAround(places, window, size);
  // Screen corners: top right, bottom right, bottom left, top left. A vertical sweep along the
  // right edge follows, stepping by a quarter of the height but never less than 40 px.
  places.emplace_back(screen.right() + 1 - size.width(), screen.top());
  places.emplace_back(screen.right() + 1 - size.width(), screen.bottom() + 1 - size.height());
  places.emplace_back(screen.left(), screen.bottom() + 1 - size.height());
  places.emplace_back(screen.topLeft());
  // Along the right edge, for screens crowded with windows.
  for (int top = screen.top(); top + size.height() <= screen.bottom() + 1; top += std::max(40, size.height() / 4))
    places.emplace_back(screen.right() + 1 - size.width(), top);

  QRect best;
  Coverage bestCoverage;
  bool first = true;
  for (const QPoint& place : places) {
    const QRect frame = inside(place, size, screen);
    const Coverage covered = coverage(frame, input.viewWindows);
    // Strict less-than keeps the earlier place on ties. first makes sure the first place is taken
    // even when nothing covers less.
    if (first || covered < bestCoverage) {
      best = frame;
      bestCoverage = covered;
      first = false;
    }
  }
  return best;
}

}  // namespace orlenta
