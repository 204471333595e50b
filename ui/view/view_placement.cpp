/*
 * Computes where a view window's outer corner goes from its parent's corner, and checks at compile
 * time that the placement table is indexed by role.
 */
#include "ui/view/view_placement.h"

namespace orlenta {

namespace {

constexpr bool rowsAreInRoleOrder() {
  for (std::size_t index = 0; index < kViewPlaces.size(); ++index) {
    if (static_cast<std::size_t>(kViewPlaces[index].role) != index) return false;
  }
  return true;
}
// A row out of role order would make viewPlace return another role's row; the build fails instead.
static_assert(rowsAreInRoleOrder(), "viewPlace() indexes the table by role");

}  // namespace

// Example: a parent at left 400 gives 30, one at 100 gives −270.
int leftBeside(int parentLeft) { return static_cast<int>(static_cast<double>(parentLeft) - kSideOffset); }

int rightBeside(int parentLeft) { return static_cast<int>(static_cast<double>(parentLeft) + kSideOffset); }

// Example: top 700 gives 340; top 360 gives exactly 0, kept because it is not below the threshold;
// top 359 gives −1, so 0.
int topAbove(int benTop) {
  const double top = static_cast<double>(benTop) - kAboveDistance;
  if (top < kAboveThreshold) return 0;
  return static_cast<int>(top);
}

bool hasFollowers(ViewRole role) {
  for (const ViewPlace& place : kViewPlaces) {
    if (place.parent == role && followsParent(place.side)) return true;
  }
  return false;
}

WindowCorner cornerBeside(Side side, WindowCorner parent) {
  switch (side) {
    // The 本卦 keeps its left edge and goes to the fixed top.
    case Side::Own: return {parent.left, kBenTop};
    case Side::Left: return {leftBeside(parent.left), parent.top};
    case Side::Right: return {rightBeside(parent.left), parent.top};
    case Side::Above: break;
  }
  // Only Side::Above reaches this point.
  return {parent.left, topAbove(parent.top)};
}

}  // namespace orlenta
