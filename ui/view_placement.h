#pragma once
// Where the view windows go: the grid of three columns 370 pixels apart and
// two rows, the 本卦 row at top 360. Sums are formed in double precision from
// the integer edges and truncated toward zero.

namespace orlenta {

inline constexpr int kBenTop = 360;         // top edge of a new 本卦 window
inline constexpr double kSideOffset = 370;  // 综卦-type left, 错卦-type right of the parent
inline constexpr double kAboveDistance = 360;  // 变卦 above the 本卦
inline constexpr double kAboveThreshold = -0.0000001;

// The parent's left edge minus the side offset.
int leftBeside(int parentLeft);
// The parent's left edge plus the side offset.
int rightBeside(int parentLeft);
// 360 above the 本卦 window, or 0 when there is not that much room above it.
int topAbove(int benTop);

}  // namespace orlenta
