// The view-window grid on a 1024 x 768 screen: nothing is clipped to the screen.
#include <gtest/gtest.h>

#include "tests/support/view_windows_harness.h"

namespace orlenta::test {
namespace {

TEST(ViewWindowsOnSmallScreen, GridReachesBeyondTheScreenEdges) {
  ViewWindowsHarness h;
  chooseInMainWindow(h.views, 111111);
  ViewWindow& ben = h.open(ViewRole::Ben);
  EXPECT_EQ(ben.left(), 327);
  EXPECT_EQ(ben.top(), 360);

  click(button(ben, "按钮_综卦"));
  click(button(ben, "按钮_错卦"));
  EXPECT_EQ(h.open(ViewRole::Zong).left(), -43);
  EXPECT_EQ(h.open(ViewRole::Zong).top(), 360);
  EXPECT_EQ(h.open(ViewRole::Cuo).left() + ViewWindow::kWidth, 1067);

  click(button(ben, "按钮_变卦"));
  click(button(ben, "按钮_变卦"));
  ViewWindow& bian = h.open(ViewRole::Bian);
  EXPECT_EQ(bian.left(), 327);
  EXPECT_EQ(bian.top(), 0);
  click(button(bian, "按钮_变综"));
  click(button(bian, "按钮_变错"));
  EXPECT_EQ(h.open(ViewRole::BianZong).left(), -43);
  EXPECT_EQ(h.open(ViewRole::BianCuo).left(), 697);
  EXPECT_EQ(h.open(ViewRole::BianCuo).top(), 0);
}

}  // namespace
}  // namespace orlenta::test
