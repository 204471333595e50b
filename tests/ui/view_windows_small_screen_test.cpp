// The view-window grid on a 1024 x 768 screen: nothing is clipped to the screen.
#include <gtest/gtest.h>

#include "tests/support/main_window_driver.h"
#include "tests/support/view_windows_harness.h"
#include "ui/reader/reader_window.h"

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

// The reader keeps clear of the main window as of the view windows: a saved
// place that covers only the main window's search box is given up.
TEST(ViewWindowsOnSmallScreen, ReaderOpensOffTheMainWindow) {
  ViewWindowsHarness h;
  ReaderSettings saved;
  saved.geometry = QRect(0, 0, 300, 350);
  ASSERT_TRUE(h.readerSettings.save(saved));
  MainWindowDriver main{h.state.handlers, [&h](const std::string& text) { return h.store.search(text); }, h.boxes,
                        h.views};
  main.choose("乾");
  ViewWindow& ben = h.open(ViewRole::Ben);
  ASSERT_EQ(main.window().frameGeometry().topLeft(), QPoint(0, 0));

  ReaderWindow* reader = h.views.sharedReader()->openForView(ben);
  ASSERT_NE(reader, nullptr);
  EXPECT_FALSE(reader->frameGeometry().intersects(main.window().frameGeometry()));
  EXPECT_FALSE(reader->frameGeometry().intersects(ben.frameGeometry()));
}

}  // namespace
}  // namespace orlenta::test
