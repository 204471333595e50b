#pragma once
// Where the view windows go: the grid of three columns 370 pixels apart and
// two rows, the 本卦 row at top 360. Sums are formed in double precision from
// the integer edges and truncated toward zero.
//
// One table says, for every role, which window it is placed by, on which side,
// and which open flag it sets; placement and following both read it.

#include <array>
#include <cstddef>

#include "ui/view/view_role.h"
#include "ui/view/window_open_flags.h"

namespace orlenta {

inline constexpr int kBenTop = 360;            // top edge of a new 本卦 window
inline constexpr double kSideOffset = 370;     // 综卦-type left, 错卦-type right of the parent
inline constexpr double kAboveDistance = 360;  // 变卦 above the 本卦
inline constexpr double kAboveThreshold = -0.0000001;

// The parent's left edge minus the side offset.
int leftBeside(int parentLeft);
// The parent's left edge plus the side offset.
int rightBeside(int parentLeft);
// 360 above the 本卦 window, or 0 when there is not that much room above it.
int topAbove(int benTop);

// Own: the 本卦 window keeps its centred left and goes to top 360.
enum class Side { Own, Left, Right, Above };

struct ViewPlace {
  ViewRole role;
  ViewRole parent;  // placed from this window (the 本卦 window: itself)
  Side side;
  bool WindowOpenFlags::*openFlag;  // true from its placement until it is about to be destroyed
};

// In role order; a parent drags its followers along in this order.
inline constexpr std::array<ViewPlace, 6> kViewPlaces = {{
    {ViewRole::Ben, ViewRole::Ben, Side::Own, &WindowOpenFlags::ben},
    {ViewRole::Zong, ViewRole::Ben, Side::Left, &WindowOpenFlags::zong},
    {ViewRole::Cuo, ViewRole::Ben, Side::Right, &WindowOpenFlags::cuo},
    {ViewRole::Bian, ViewRole::Ben, Side::Above, &WindowOpenFlags::bian},
    {ViewRole::BianZong, ViewRole::Bian, Side::Left, &WindowOpenFlags::bianZong},
    {ViewRole::BianCuo, ViewRole::Bian, Side::Right, &WindowOpenFlags::bianCuo},
}};

constexpr const ViewPlace& viewPlace(ViewRole role) { return kViewPlaces[static_cast<std::size_t>(role)]; }

// A window beside its parent follows it when it moves; the 变卦 window above
// the 本卦 window does not.
constexpr bool followsParent(Side side) { return side == Side::Left || side == Side::Right; }

// True for the windows that drag others along (the 本卦 and 变卦 windows).
bool hasFollowers(ViewRole role);

struct WindowCorner {
  int left;
  int top;
  bool operator==(const WindowCorner&) const = default;
};

// The outer top-left corner of a window on that side of its parent's corner.
WindowCorner cornerBeside(Side side, WindowCorner parent);

}  // namespace orlenta
