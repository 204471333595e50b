// The 经传 reader on a screen whose window system frames its windows: the
// placement's outer frame stays within the screen's available area once the
// frame is added, beside a 本卦 window whose right side reaches down to the
// bottom edge's reach.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "tests/support/view_windows_harness.h"
#include "tests/ui/reader_test_support.h"
#include "ui/view/shared_reader.h"

namespace orlenta::test {
namespace {

TEST(ReaderOnAFramedScreen, TheWholeFrameStaysOnTheScreen) {
  TemporaryConfiguration configuration;
  ViewWindowsHarness h;
  chooseInMainWindow(h.views, 111111);
  ViewWindow& ben = h.open(ViewRole::Ben);
  ASSERT_FALSE(ben.windowHandle()->frameMargins().isNull());  // the screen frames its windows
  click(button(ben, "按钮_经传"));
  QCoreApplication::processEvents();
  const ReaderWindow* reader = h.views.sharedReader()->window();
  ASSERT_NE(reader, nullptr);
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(available.contains(reader->frameGeometry()))
      << reader->frameGeometry().x() << "," << reader->frameGeometry().y() << " " << reader->frameGeometry().width()
      << "x" << reader->frameGeometry().height();
  // Beside the 本卦 window, not over it.
  EXPECT_FALSE(reader->frameGeometry().intersects(ben.frameGeometry()));
}

}  // namespace
}  // namespace orlenta::test
