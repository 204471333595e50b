#pragma once
// Where the 经传 reader opens: the place on the screen where it covers the
// fewest of the program's windows, the hexagram view windows and the main
// window (then the least of their area), trying first
// the place it had before, then beside the window it was opened from, then
// beside the other windows and along the screen's edges.

#include <QRect>
#include <QSize>

#include <optional>
#include <vector>

namespace orlenta {

struct ReaderPlacementInput {
  QRect screen;                      // the screen's available area
  QSize preferredSize;               // the saved or default outer size
  std::optional<QPoint> savedPlace;  // the outer top-left it had before
  std::optional<QRect> source;       // the view window it was opened from
  std::vector<QRect> viewWindows;    // outer frames of the open view windows and the main window
};

// The outer frame: the size bounded by the screen, the place inside it.
QRect placeReader(const ReaderPlacementInput& input);

// How many of the windows the frame covers, and by how much.
struct Coverage {
  int windows = 0;
  long long area = 0;
  bool operator<(const Coverage& other) const {
    return windows != other.windows ? windows < other.windows : area < other.area;
  }
};
Coverage coverage(const QRect& frame, const std::vector<QRect>& windows);

}  // namespace orlenta
