// Where the reader opens: the place covering the fewest view windows.
#include <gtest/gtest.h>

#include "ui/reader/reader_placement.h"

namespace orlenta {
namespace {

const QRect kScreen(0, 0, 1920, 1080);
constexpr int kW = 370, kH = 360;

// The grid of six view windows as the program places them.
std::vector<QRect> sixWindows() {
  return {QRect(775, 360, kW, kH), QRect(405, 360, kW, kH), QRect(1145, 360, kW, kH),
          QRect(775, 0, kW, kH),   QRect(405, 0, kW, kH),   QRect(1145, 0, kW, kH)};
}

TEST(ReaderPlacement, ChoosesThePlaceCoveringFewestWindows) {
  struct Case {
    const char* what;
    std::vector<QRect> windows;
    QSize size;
    std::optional<QPoint> saved;
    int covered;  // windows the chosen frame covers
  };
  const Case cases[] = {
      {"no window open: the saved place", {}, QSize(390, 720), QPoint(40, 50), 0},
      {"the 本卦 window alone", {QRect(775, 360, kW, kH)}, QSize(390, 720), std::nullopt, 0},
      {"all six: beside the grid", sixWindows(), QSize(390, 720), std::nullopt, 0},
      {"all six, saved place over the grid: moved off it", sixWindows(), QSize(390, 720), QPoint(800, 100), 0},
      {"a reader too wide to fit anywhere covers as few as it can", sixWindows(), QSize(1800, 1000), std::nullopt, 6},
      {"a tall reader beside the grid", sixWindows(), QSize(400, 1000), std::nullopt, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReaderPlacementInput input;
    input.screen = kScreen;
    input.preferredSize = c.size;
    input.savedPlace = c.saved;
    input.viewWindows = c.windows;
    if (!c.windows.empty()) input.source = c.windows.front();
    const QRect frame = placeReader(input);
    EXPECT_EQ(frame.size(), c.size.boundedTo(kScreen.size()));
    EXPECT_TRUE(kScreen.contains(frame)) << frame.x() << "," << frame.y();
    EXPECT_EQ(coverage(frame, c.windows).windows, c.covered);
  }
}

TEST(ReaderPlacement, KeepsTheSavedPlaceWhenItCoversNoMoreThanAnyOther) {
  ReaderPlacementInput input;
  input.screen = kScreen;
  input.preferredSize = QSize(390, 720);
  input.savedPlace = QPoint(1525, 200);
  input.viewWindows = sixWindows();
  EXPECT_EQ(placeReader(input).topLeft(), QPoint(1525, 200));

  // A saved place off the screen (a screen since removed) comes back onto it.
  input.savedPlace = QPoint(4000, -300);
  input.viewWindows.clear();
  EXPECT_TRUE(kScreen.contains(placeReader(input)));
}

TEST(ReaderPlacement, BoundsTheSizeByASmallScreen) {
  ReaderPlacementInput input;
  input.screen = QRect(0, 0, 1024, 600);
  input.preferredSize = QSize(390, 720);
  const QRect frame = placeReader(input);
  EXPECT_EQ(frame.size(), QSize(390, 600));
  EXPECT_TRUE(input.screen.contains(frame));
}

}  // namespace
}  // namespace orlenta
