/*
 * Turns a parent window's integer left or top edge into the edge of a window placed beside or
 * above it.
 */
#include "ui/view_placement.h"

namespace orlenta {

int leftBeside(int parentLeft) { return static_cast<int>(static_cast<double>(parentLeft) - kSideOffset); }

int rightBeside(int parentLeft) { return static_cast<int>(static_cast<double>(parentLeft) + kSideOffset); }

int topAbove(int benTop) {
  const double top = static_cast<double>(benTop) - kAboveDistance;
  // A top above the screen is clamped: benTop 100 gives -260, so 0.
  if (top < kAboveThreshold) return 0;
  return static_cast<int>(top);
}

}  // namespace orlenta
