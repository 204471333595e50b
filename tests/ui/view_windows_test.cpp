// The six view windows on a 1920 x 1080 screen: placement, following, the
// refresh chains, the moving-line button, contents and failing lookups.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocumentFragment>

#include <array>
#include <string>
#include <vector>

#include "data/pictures/picture_resources.h"
#include "tests/support/view_windows_harness.h"

namespace orlenta::test {
namespace {

// The top-left corner as one point, so a whole placement is checked in one expectation.
QPoint placeOf(const ViewWindow& window) { return {window.left(), window.top()}; }

// Counts the top-level view windows of one role that are visible; a second window made for the
// same role would push the count above one, while a hidden window is left out.
int countWindowsOf(ViewRole role) {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<ViewWindow*>(widget);
    if (window && window->role() == role && window->isVisible()) ++count;
  }
  return count;
}

// 选择框6 marks position 1 (bottom) .. 选择框1 position 6 (top).
QCheckBox* movingLineBox(ViewWindow& ben, int position) {
  // Position p maps to box number 7 − p: position 1 gives 选择框6 and position 6 gives 选择框1.
  return checkBox(ben, ("选择框" + std::to_string(7 - position)).c_str());
}

// Index i holds position i + 1, so index 0 is the bottom line and index 5 the top line.
std::array<bool, 6> visibleBoxes(ViewWindow& ben) {
  std::array<bool, 6> visible{};
  for (int position = 1; position <= 6; ++position) visible[position - 1] = movingLineBox(ben, position)->isVisible();
  return visible;
}

// Same order as visibleBoxes: index 0 is position 1, the bottom line.
std::array<bool, 6> tickedBoxes(ViewWindow& ben) {
  std::array<bool, 6> ticked{};
  for (int position = 1; position <= 6; ++position) ticked[position - 1] = movingLineBox(ben, position)->isChecked();
  return ticked;
}

// Every box, and with kNone no box, in the position order that visibleBoxes and tickedBoxes use.
constexpr std::array<bool, 6> kAll = {true, true, true, true, true, true};
constexpr std::array<bool, 6> kNone = {};

class ViewWindowsTest : public testing::Test {
 protected:
  // Shorthands for the 本卦 and 变卦 windows, reached through the harness; the tests use these two
  // most.
  ViewWindow& ben() { return h.open(ViewRole::Ben); }
  ViewWindow& bian() { return h.open(ViewRole::Bian); }

  // 本卦 from the code number, then every derived window through its button;
  // ticks: the 选择框 (1..6) to tick before 确定.
  void openAllSix(std::int32_t codeNumber, std::vector<int> ticks = {}) {
    chooseInMainWindow(h.views, codeNumber);
    click(button(ben(), "按钮_综卦"));
    click(button(ben(), "按钮_错卦"));
    // The first click only enters selection mode and shows the boxes; the ticks go in between, and
    // the second click derives the 变卦 and opens its window.
    click(button(ben(), "按钮_变卦"));
    const auto boxes = controls<QCheckBox>(ben(), {"选择框1", "选择框2", "选择框3", "选择框4", "选择框5", "选择框6"});
    // A tick number is a box number, not a line position: tick 1 is 选择框1, the top line.
    for (int box : ticks) click(boxes[box - 1]);
    click(button(ben(), "按钮_变卦"));
    // The 变综 and 变错 buttons exist only on the 变卦 window, so they need it open.
    click(button(bian(), "按钮_变综"));
    click(button(bian(), "按钮_变错"));
  }

  // Each test gets a fresh fixture and so a fresh harness, so no window or flag carries over from
  // one test to the next.
  ViewWindowsHarness h;
};

TEST_F(ViewWindowsTest, OpenInTheGridAndSetTheirOpenFlags) {
  chooseInMainWindow(h.views, 111111);
  // On the 1920-wide screen the 370-wide window is centred: (1920 − 370) / 2 = 775.
  EXPECT_EQ(placeOf(ben()), QPoint(775, 360));
  EXPECT_TRUE(h.state.windowFlags.ben);

  click(button(ben(), "按钮_综卦"));
  // The 综卦 window sits one width to the left, 775 − 370 = 405, and the 错卦 window one width to the
  // right, 775 + 370 = 1145.
  EXPECT_EQ(placeOf(h.open(ViewRole::Zong)), QPoint(405, 360));
  click(button(ben(), "按钮_错卦"));
  EXPECT_EQ(placeOf(h.open(ViewRole::Cuo)), QPoint(1145, 360));

  click(button(ben(), "按钮_变卦"));
  EXPECT_EQ(h.views.window(ViewRole::Bian), nullptr) << "the first click only enters selection mode";
  click(button(ben(), "按钮_变卦"));
  // The 变卦 window opens straight above the 本卦 window, at 360 − 360 = 0, and its own 综卦 and 错卦
  // windows flank it in the same way.
  EXPECT_EQ(placeOf(bian()), QPoint(775, 0));
  click(button(bian(), "按钮_变综"));
  EXPECT_EQ(placeOf(h.open(ViewRole::BianZong)), QPoint(405, 0));
  click(button(bian(), "按钮_变错"));
  EXPECT_EQ(placeOf(h.open(ViewRole::BianCuo)), QPoint(1145, 0));

  const WindowOpenFlags& flags = h.state.windowFlags;
  EXPECT_TRUE(flags.zong && flags.cuo && flags.bian && flags.bianZong && flags.bianCuo);
}

TEST_F(ViewWindowsTest, DerivedWindowsFollowTheirParentWhenItMoves) {
  openAllSix(111111);
  ViewWindow& zong = h.open(ViewRole::Zong);
  ViewWindow& cuo = h.open(ViewRole::Cuo);
  ViewWindow& bianZong = h.open(ViewRole::BianZong);
  ViewWindow& bianCuo = h.open(ViewRole::BianCuo);

  // Moved by the program.
  ben().moveTo(100, 500);
  // The followers keep an offset of one width, 100 − 370 = −270 and 100 + 370 = 470, even though
  // −270 leaves the screen.
  EXPECT_EQ(placeOf(zong), QPoint(-270, 500));
  EXPECT_EQ(placeOf(cuo), QPoint(470, 500));
  EXPECT_EQ(placeOf(bian()), QPoint(775, 0)) << "the 变卦 window does not follow the 本卦 window";
  // The 变卦 window's follower does not move either.
  EXPECT_EQ(placeOf(bianZong), QPoint(405, 0));

  // Dragged by the user, also so far that a follower leaves the screen.
  dragTo(&ben(), 200, 430);
  // A drag moves the followers just as a move by the program does: 200 − 370 = −170 and 200 + 370
  // = 570.
  EXPECT_EQ(placeOf(zong), QPoint(-170, 430));
  EXPECT_EQ(placeOf(cuo), QPoint(570, 430));
  dragTo(&ben(), 500, 420);
  EXPECT_EQ(placeOf(ben()), QPoint(500, 420));
  EXPECT_EQ(placeOf(zong), QPoint(130, 420));
  EXPECT_EQ(placeOf(cuo), QPoint(870, 420));

  // A follower moved by hand moves nothing else and jumps back on the next move of its parent.
  dragTo(&zong, 20, 30);
  // Dragging a follower moves neither its parent nor its sibling.
  EXPECT_EQ(placeOf(zong), QPoint(20, 30));
  EXPECT_EQ(placeOf(ben()), QPoint(500, 420));
  EXPECT_EQ(placeOf(cuo), QPoint(870, 420));
  dragTo(&ben(), 510, 420);
  // The next move of the parent puts the follower back at its offset: 510 − 370 = 140.
  EXPECT_EQ(placeOf(zong), QPoint(140, 420));

  dragTo(&bian(), 800, 50);
  // The 变卦 window leads its own pair, 800 − 370 = 430 and 800 + 370 = 1170, and the 本卦 window does
  // not move.
  EXPECT_EQ(placeOf(bianZong), QPoint(430, 50));
  EXPECT_EQ(placeOf(bianCuo), QPoint(1170, 50));
  EXPECT_EQ(placeOf(ben()), QPoint(510, 420));
  bian().moveTo(0, 700);
  // 0 − 370 = −370 and 0 + 370 = 370; the 本卦 window's follower keeps its place.
  EXPECT_EQ(placeOf(bianZong), QPoint(-370, 700));
  EXPECT_EQ(placeOf(bianCuo), QPoint(370, 700));
  EXPECT_EQ(placeOf(zong), QPoint(140, 420));
}

// The top the 本卦 window is dragged to, and the top at which the 变卦 window is then expected.
struct AboveCase {
  int benTop;
  int bianTop;
};

// Used by GoogleTest to name the parameter in failure messages.
void PrintTo(const AboveCase& c, std::ostream* out) { *out << "本卦 top " << c.benTop; }

// Parameterised on AboveCase, reusing the harness of the fixture.
class BianWindowPlacement : public ViewWindowsTest, public testing::WithParamInterface<AboveCase> {};

TEST_P(BianWindowPlacement, OpensAboveTheBenWindowOrAtTheTopEdge) {
  chooseInMainWindow(h.views, 0);
  // The 变卦 window takes the 本卦 window's left, here 600, and a top of the 本卦 top − 360, held at 0.
  dragTo(&ben(), 600, GetParam().benTop);
  click(button(ben(), "按钮_变卦"));
  click(button(ben(), "按钮_变卦"));
  EXPECT_EQ(placeOf(bian()), QPoint(600, GetParam().bianTop));
}

// 500 − 360 = 140; 361 − 360 = 1 and 360 − 360 = 0 test the edge; 200 and −20 would land above the
// screen and are held at 0.
INSTANTIATE_TEST_SUITE_P(DraggedBenWindow, BianWindowPlacement,
                         testing::Values(AboveCase{200, 0}, AboveCase{500, 140}, AboveCase{360, 0}, AboveCase{361, 1},
                                         AboveCase{-20, 0}),
                         [](const testing::TestParamInfo<AboveCase>& info) {
                           // Test names may hold only letters, digits and underscores, so a top of
                           // −20 is written as minus20.
                           const int top = info.param.benTop;
                           return (top < 0 ? "minus" + std::to_string(-top) : std::to_string(top));
                         });

TEST_F(ViewWindowsTest, NewChoiceRefillsEveryOpenWindowInChainOrder) {
  // 坤 with the top line moving: 变卦 剥 (000001).
  openAllSix(0, {1});
  EXPECT_EQ(bian().windowTitle(), "变卦：山地剥");

  // Records the order in which the windows get a new title, which is the sign that a fill reached
  // them.
  std::vector<ViewRole> filled;
  for (ViewRole role : kAllViewRoles) {
    QObject::connect(&h.open(role), &QWidget::windowTitleChanged, [&filled, role] { filled.push_back(role); });
  }
  chooseInMainWindow(h.views, 111111);
  // Posted events are run so that any deferred refill is also recorded.
  QCoreApplication::processEvents();

  // The windows refill in the order of kAllViewRoles, which is the chain order.
  EXPECT_EQ(filled, std::vector<ViewRole>(kAllViewRoles.begin(), kAllViewRoles.end()));
  EXPECT_EQ(ben().windowTitle(), "本卦：乾为天");
  EXPECT_EQ(h.open(ViewRole::Zong).windowTitle(), "综卦：乾为天");
  EXPECT_EQ(h.open(ViewRole::Cuo).windowTitle(), "错卦：坤为地");
  // 111111 with the top line flipped is 111110, 泽天夬; its 综卦 reverses this to 011111, 天风姤, and its
  // 错卦 inverts it to 000001, 山地剥.
  EXPECT_EQ(bian().windowTitle(), "变卦：泽天夬") << "the tick on the top line still holds";
  EXPECT_EQ(h.open(ViewRole::BianZong).windowTitle(), "变卦的综卦：天风姤");
  EXPECT_EQ(h.open(ViewRole::BianCuo).windowTitle(), "变卦的错卦：山地剥");
  // The window refilled last is left active.
  EXPECT_EQ(QApplication::activeWindow(), &h.open(ViewRole::BianCuo));
  // The refill leaves the 本卦 window in selection mode.
  EXPECT_EQ(button(ben(), "按钮_变卦")->text(), "确定");
}

TEST_F(ViewWindowsTest, MovingLineButtonEntersSelectionModeAndDerivesFromTheTicks) {
  chooseInMainWindow(h.views, 0);
  EXPECT_EQ(button(ben(), "按钮_变卦")->text(), "动爻");
  EXPECT_EQ(visibleBoxes(ben()), kNone);

  click(button(ben(), "按钮_变卦"));
  EXPECT_EQ(button(ben(), "按钮_变卦")->text(), "确定");
  EXPECT_EQ(visibleBoxes(ben()), kAll);
  EXPECT_EQ(tickedBoxes(ben()), kNone);
  // Entering selection mode opens no window yet.
  EXPECT_EQ(h.views.window(ViewRole::Bian), nullptr);

  // No tick: the 本卦 itself.
  click(button(ben(), "按钮_变卦"));
  EXPECT_EQ(bian().windowTitle(), "变卦：坤为地");
  // A code is a string with the bottom line first, so flipping the top line of 000000 gives
  // 000001.
  EXPECT_EQ(h.state.hexagrams.bianCode, "000000");

  // 选择框1 stands beside the top line: position 6.
  click(checkBox(ben(), "选择框1"));
  // The top box is the last entry in position order.
  EXPECT_EQ(tickedBoxes(ben()), (std::array<bool, 6>{false, false, false, false, false, true}));
  click(button(ben(), "按钮_变卦"));
  EXPECT_EQ(bian().windowTitle(), "变卦：山地剥");
  click(button(bian(), "按钮_变综"));
  click(button(bian(), "按钮_变错"));
  // From 000001, the 综卦 reverses the string to 100000 and the 错卦 inverts each line to 111110.
  EXPECT_EQ(h.state.hexagrams.bianZongCode, "100000");
  EXPECT_EQ(h.state.hexagrams.bianCuoCode, "111110");

  // All six ticked: the 错卦; the open 变综 and 变错 windows follow the new 变卦.
  for (QCheckBox* box : controls<QCheckBox>(ben(), {"选择框2", "选择框3", "选择框4", "选择框5", "选择框6"})) click(box);
  // Flipping all six lines of 000000 gives 111111, so the 变卦 is 乾; its 综卦 is 乾 and its 错卦 is 坤.
  click(button(ben(), "按钮_变卦"));
  EXPECT_EQ(bian().windowTitle(), "变卦：乾为天");
  EXPECT_EQ(h.open(ViewRole::BianZong).windowTitle(), "变卦的综卦：乾为天");
  EXPECT_EQ(h.open(ViewRole::BianCuo).windowTitle(), "变卦的错卦：坤为地");
  // After 确定 the window stays in selection mode with every box shown and ticked, and the one 变卦
  // window is reused.
  EXPECT_EQ(button(ben(), "按钮_变卦")->text(), "确定");
  EXPECT_EQ(visibleBoxes(ben()), kAll);
  EXPECT_EQ(tickedBoxes(ben()), kAll);
  EXPECT_EQ(countWindowsOf(ViewRole::Bian), 1);

  // Ticks changed without 确定: 变综 still comes from the last 变卦.
  click(checkBox(ben(), "选择框1"));
  // Unticking 选择框1 without 确定 leaves the stored 变卦 as 乾, so the 综卦 is still 乾为天.
  click(button(bian(), "按钮_变综"));
  EXPECT_EQ(h.open(ViewRole::BianZong).windowTitle(), "变卦的综卦：乾为天");
}

TEST_F(ViewWindowsTest, SelectionModeWithoutBianWindowSurvivesANewChoice) {
  chooseInMainWindow(h.views, 0);
  click(button(ben(), "按钮_变卦"));
  // 选择框2 marks position 5.
  click(checkBox(ben(), "选择框2"));
  chooseInMainWindow(h.views, 111111);
  EXPECT_EQ(ben().windowTitle(), "本卦：乾为天");
  // The new choice keeps selection mode, the shown boxes and the tick, and still opens no 变卦
  // window and sets no flag for it.
  EXPECT_EQ(button(ben(), "按钮_变卦")->text(), "确定");
  EXPECT_EQ(visibleBoxes(ben()), kAll);
  EXPECT_TRUE(checkBox(ben(), "选择框2")->isChecked());
  EXPECT_EQ(h.views.window(ViewRole::Bian), nullptr);
  EXPECT_FALSE(h.state.windowFlags.bian);
}

TEST_F(ViewWindowsTest, ClosingTheBianWindowPutsTheMovingLineButtonBackToRest) {
  // The ticks are 选择框1 and 选择框4, which are positions 6 and 3.
  openAllSix(0, {1, 4});
  ViewWindow& bianZong = h.open(ViewRole::BianZong);
  closeByUser(&bian());

  // Closing the 变卦 window ends selection mode: the caption reads 动爻, the boxes are hidden and
  // unticked, and the flag is cleared.
  EXPECT_EQ(button(ben(), "按钮_变卦")->text(), "动爻");
  EXPECT_EQ(visibleBoxes(ben()), kNone);
  EXPECT_EQ(tickedBoxes(ben()), kNone);
  EXPECT_FALSE(h.state.windowFlags.bian);
  EXPECT_TRUE(h.state.windowFlags.bianZong) << "the 变综 window stays open";
  EXPECT_TRUE(bianZong.isVisible());

  // Back at rest, one click enters selection mode again and the next click opens the window.
  click(button(ben(), "按钮_变卦"));
  EXPECT_EQ(visibleBoxes(ben()), kAll);
  EXPECT_EQ(h.views.window(ViewRole::Bian), nullptr);
  click(button(ben(), "按钮_变卦"));
  EXPECT_EQ(placeOf(bian()), QPoint(775, 0)) << "a new 变卦 window, placed anew";
  // The open 变综 window is refilled from the new 000000; reversing it gives 000000 again, 坤为地.
  EXPECT_EQ(bianZong.windowTitle(), "变卦的综卦：坤为地") << "refreshed by the new 变卦";
  dragTo(&bian(), 700, 10);
  // 700 − 370 = 330, so the 变综 window follows the new 变卦 window.
  EXPECT_EQ(placeOf(bianZong), QPoint(330, 10));
}

// Esc closes a view window the way its title-bar button does: open flag,
// following and the moving-line button's reset all as for that close.
TEST_F(ViewWindowsTest, EscClosesAViewWindowAsItsCloseButtonDoes) {
  openAllSix(0, {1, 4});
  ViewWindow& bianZong = h.open(ViewRole::BianZong);
  ViewWindow& cuo = h.open(ViewRole::Cuo);
  // Makes sure the button is in selection mode, so that the reset below can be seen.
  ASSERT_FALSE(button(ben(), "按钮_变卦")->text() == "动爻");

  // From the judgement's text box, which keeps every other key for itself.
  pressEscapeIn(&bian(), editBox(bian(), "编辑框7"));
  EXPECT_EQ(h.views.window(ViewRole::Bian), nullptr);
  EXPECT_FALSE(h.state.windowFlags.bian);
  EXPECT_EQ(button(ben(), "按钮_变卦")->text(), "动爻");
  EXPECT_EQ(visibleBoxes(ben()), kNone);
  EXPECT_EQ(tickedBoxes(ben()), kNone);
  EXPECT_TRUE(h.state.windowFlags.bianZong) << "the 变综 window stays open";
  EXPECT_TRUE(bianZong.isVisible());

  // From whatever has the focus in a freshly activated window.
  pressEscapeIn(&h.open(ViewRole::Zong));
  EXPECT_EQ(h.views.window(ViewRole::Zong), nullptr);
  EXPECT_FALSE(h.state.windowFlags.zong);
  dragTo(&ben(), 500, 420);
  // 500 + 370 = 870: closing the 综卦 window leaves its sibling following.
  EXPECT_EQ(placeOf(cuo), QPoint(870, 420)) << "the open 错卦 window still follows";
  EXPECT_EQ(countWindowsOf(ViewRole::Zong), 0);

  // The 本卦 window itself; the next choice opens a new one.
  pressEscapeIn(&ben(), button(ben(), "按钮_综卦"));
  EXPECT_EQ(h.views.window(ViewRole::Ben), nullptr);
  EXPECT_FALSE(h.state.windowFlags.ben);
  chooseInMainWindow(h.views, 111111);
  // A new 本卦 window opens at 775, 360, and its placing move brings the 错卦 window back to 775 + 370
  // = 1145.
  EXPECT_EQ(placeOf(ben()), QPoint(775, 360));
  EXPECT_EQ(placeOf(cuo), QPoint(1145, 360));
}

TEST_F(ViewWindowsTest, HeldEscClosesOneWindowOnly) {
  openAllSix(111111);
  ViewWindow& bianCuo = h.open(ViewRole::BianCuo);
  bianCuo.activateWindow();
  QCoreApplication::processEvents();
  // The last argument marks the press as auto-repeated, as a held key sends it.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, "\x1b", true);
  QApplication::sendEvent(&bianCuo, &repeat);
  // Deferred deletes are run now, so a window closed by the press would already be gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The repeated press closes nothing: the same window is still there and its flag is still set.
  EXPECT_EQ(h.views.window(ViewRole::BianCuo), &bianCuo);
  EXPECT_TRUE(h.state.windowFlags.bianCuo);
}

TEST_F(ViewWindowsTest, ClosingTheBenWindowLeavesDerivedWindowsAndANewOneStartsAtRest) {
  chooseInMainWindow(h.views, 0);
  click(button(ben(), "按钮_综卦"));
  // Selection mode, a tick on the top line, then 确定: the 变卦 becomes 000001, 剥.
  click(button(ben(), "按钮_变卦"));
  click(checkBox(ben(), "选择框1"));
  click(button(ben(), "按钮_变卦"));
  ViewWindow& zong = h.open(ViewRole::Zong);
  ViewWindow& oldBian = bian();

  // 600 − 370 = 230 places the 综卦 window before the close.
  dragTo(&ben(), 600, 100);
  closeByUser(&ben());
  EXPECT_FALSE(h.state.windowFlags.ben);
  EXPECT_TRUE(h.state.windowFlags.zong && h.state.windowFlags.bian);
  EXPECT_TRUE(zong.isVisible() && oldBian.isVisible());
  EXPECT_EQ(placeOf(zong), QPoint(230, 100));

  // The new 本卦 window starts centred at top 360; its placing move drags the 综卦 window.
  chooseInMainWindow(h.views, 111111);
  EXPECT_EQ(placeOf(ben()), QPoint(775, 360));
  EXPECT_EQ(placeOf(zong), QPoint(405, 360));
  EXPECT_EQ(zong.windowTitle(), "综卦：乾为天");
  // The chain's click on the button at rest only enters selection mode.
  EXPECT_EQ(button(ben(), "按钮_变卦")->text(), "确定");
  EXPECT_EQ(visibleBoxes(ben()), kAll);
  EXPECT_EQ(tickedBoxes(ben()), kNone);
  // The old 变卦 window is neither refilled nor replaced, because no second click confirmed a new
  // 变卦.
  EXPECT_EQ(oldBian.windowTitle(), "变卦：山地剥");
  EXPECT_EQ(h.views.window(ViewRole::Bian), &oldBian);
}

TEST_F(ViewWindowsTest, ClosingTheBenWindowThenTheBianWindowOnlyClearsTheBianFlag) {
  chooseInMainWindow(h.views, 0);
  click(button(ben(), "按钮_综卦"));
  click(button(ben(), "按钮_变卦"));
  // Two clicks open the 变卦 window with no tick.
  click(button(ben(), "按钮_变卦"));
  closeByUser(&ben());
  // The flags are saved after the 本卦 window closes, so that only the 变卦 flag may change next.
  const WindowOpenFlags before = h.state.windowFlags;
  closeByUser(&bian());
  EXPECT_FALSE(h.state.windowFlags.bian);
  EXPECT_EQ(h.state.windowFlags.zong, before.zong);
  EXPECT_EQ(h.state.windowFlags.ben, before.ben);
  EXPECT_TRUE(h.open(ViewRole::Zong).isVisible());
}

TEST_F(ViewWindowsTest, EveryRoleHasOneWindowHoweverOftenItIsFilled) {
  chooseInMainWindow(h.views, 111111);
  // A page is picked before the refills, to see that it survives them.
  tabControl(ben())->setCurrentIndex(3);
  click(button(ben(), "按钮_综卦"));
  dragTo(&h.open(ViewRole::Zong), 50, 60);
  // More 综卦 clicks and two new choices must refill the same windows and not open new ones.
  click(button(ben(), "按钮_综卦"));
  click(button(ben(), "按钮_综卦"));
  chooseInMainWindow(h.views, 0);
  chooseInMainWindow(h.views, 1);

  EXPECT_EQ(countWindowsOf(ViewRole::Ben), 1);
  EXPECT_EQ(countWindowsOf(ViewRole::Zong), 1);
  EXPECT_EQ(placeOf(h.open(ViewRole::Zong)), QPoint(50, 60)) << "refilled where it stands";
  // Code 1 is 000001; its reverse, 100000, is 地雷复.
  EXPECT_EQ(h.open(ViewRole::Zong).windowTitle(), "综卦：地雷复");
  EXPECT_EQ(tabControl(ben())->currentIndex(), 3) << "a refill keeps the current page";
}

// What a fill shows, rows top line first (透明标签1, 图片框1, page 1, 编辑框6).
struct ContentCase {
  // The number passed to chooseInMainWindow.
  std::int32_t codeNumber;
  const char* title;
  // The line names from the top row down, as on 透明标签1 to 6 and on tab pages 1 to 6.
  std::array<const char*, 6> names;
  // True where the row's picture is the yang line picture, top row first.
  std::array<bool, 6> yang;
  // The expected texts of 透明标签7 and 透明标签9.
  const char* upperNature;
  const char* lowerNature;
  // The line texts without the 爻辞： prefix, top row first, so from 编辑框6 down to 编辑框1.
  std::array<const char*, 6> lineTexts;
  // The judgement without the 卦辞： prefix.
  const char* judgement;
};

// Used by GoogleTest to name the parameter in failure messages.
void PrintTo(const ContentCase& c, std::ostream* out) { *out << "code number " << c.codeNumber; }

class ViewWindowContents : public ViewWindowsTest, public testing::WithParamInterface<ContentCase> {};

TEST_P(ViewWindowContents, ShowLinesNaturesAndTexts) {
  const ContentCase& c = GetParam();
  chooseInMainWindow(h.views, c.codeNumber);
  EXPECT_EQ(ben().windowTitle(), c.title);

  const std::array<QLabel*, 6> names =
      controls<QLabel>(ben(), {"透明标签1", "透明标签2", "透明标签3", "透明标签4", "透明标签5", "透明标签6"});
  const std::array<QLabel*, 6> pictures =
      controls<QLabel>(ben(), {"图片框1", "图片框2", "图片框3", "图片框4", "图片框5", "图片框6"});
  // The text boxes run from 编辑框6 for the top row down to 编辑框1 for the bottom row, the reverse of
  // the label numbering.
  const std::array<QPlainTextEdit*, 6> texts =
      controls<QPlainTextEdit>(ben(), {"编辑框6", "编辑框5", "编辑框4", "编辑框3", "编辑框2", "编辑框1"});
  // The pictures are compared as images against the yang and yin resources.
  const QImage yangImage = QPixmap(linePictureResource(LinePicture::Yang)).toImage();
  const QImage yinImage = QPixmap(linePictureResource(LinePicture::Yin)).toImage();
  // If the resource did not load, every picture comparison would hold nothing, so the load is
  // checked first.
  ASSERT_FALSE(yangImage.isNull());
  EXPECT_EQ(tabControl(ben())->tabText(0), "卦辞");
  for (std::size_t row = 0; row < 6; ++row) {
    SCOPED_TRACE(row + 1);
    EXPECT_EQ(names[row]->text(), c.names[row]);
    // Tab page row + 1 carries the row's name; page 0 is the judgement.
    EXPECT_EQ(tabControl(ben())->tabText(static_cast<int>(row) + 1), c.names[row]);
    EXPECT_EQ(pictures[row]->pixmap().toImage(), c.yang[row] ? yangImage : yinImage);
    EXPECT_EQ(texts[row]->toPlainText(), QString("爻辞：") + c.lineTexts[row]);
  }
  EXPECT_EQ(editBox(ben(), "编辑框7")->toPlainText(), QString("卦辞：") + c.judgement);
  EXPECT_EQ(label(ben(), "透明标签7")->text(), c.upperNature);
  EXPECT_EQ(label(ben(), "透明标签9")->text(), c.lowerNature);
  // A fill leaves page 0 current.
  EXPECT_EQ(tabControl(ben())->currentIndex(), 0);
  // A full fill reports no type error.
  EXPECT_EQ(h.typeErrors.reports, 0);
}

// Two rows of the built database: 乾, with every line yang, and code 1, 剥, with only the top line
// yang.
INSTANTIATE_TEST_SUITE_P(
    BuiltDatabase, ViewWindowContents,
    testing::Values(ContentCase{111111,
                                "本卦：乾为天",
                                {"上九", "九五", "九四", "九三", "九二", "初九"},
                                {true, true, true, true, true, true},
                                "天",
                                "天",
                                {"亢龙有悔。", "飞龙在天，利见大人。", "或跃在渊，无咎。",
                                 "君子终日乾乾，夕惕若厉，无咎。", "见龙在田，利见大人。", "潜龙勿用。"},
                                "元亨，利贞。\n\n天行健，君子以自强不息。"},
                    ContentCase{1,
                                "本卦：山地剥",
                                {"上九", "六五", "六四", "六三", "六二", "初六"},
                                {true, false, false, false, false, false},
                                "山",
                                "地",
                                {"硕果不食，君子得舆，小人剥庐。", "贯鱼，以宫人宠，无不利。", "剥床以肤，凶。",
                                 "剥之，无咎。", "剥床以辨，蔑贞凶。", "剥床以足，蔑贞凶。"},
                                "不利有攸往。\n\n山附于地，剥。上以厚下安宅。"}),
    [](const testing::TestParamInfo<ContentCase>& info) { return "code" + std::to_string(info.param.codeNumber); });

// The texts of a filled window take no typing, pasting or deleting, yet the
// mouse and the keyboard select them and Ctrl+C copies the selection.
TEST_F(ViewWindowsTest, TextsAreReadOnlyButSelectableAndCopyable) {
  chooseInMainWindow(h.views, 111111);
  for (const char* name : {"编辑框7", "编辑框1"}) {
    SCOPED_TRACE(name);
    QPlainTextEdit* box = editBox(ben(), name);
    // The box's page is made current so that the box is shown and can take clicks.
    tabControl(ben())->setCurrentWidget(box->parentWidget());
    QCoreApplication::processEvents();
    const QString text = box->toPlainText();
    ASSERT_FALSE(text.isEmpty());

    // The clipboard holds abc so that the Ctrl+V below has something to paste.
    QApplication::clipboard()->setText("abc");
    box->setFocus(Qt::MouseFocusReason);
    // Typing, commitText, a paste, Backspace and Delete must each leave the text as it was.
    QTest::keyClicks(box, "abc");
    commitText(box, "乾");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->toPlainText(), text);
    EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled)) << "no on-screen keyboard";

    // Mouse: a drag over the first line selects some of it.
    QWidget* viewport = box->viewport();
    // The cursor rectangle at the start of the document gives the y of the first line, so the drag
    // stays on that line.
    const QRect firstLine = box->cursorRect(QTextCursor(box->document()));
    const QPoint from(4, firstLine.center().y());
    const QPoint to(80, firstLine.center().y());
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    // A move event with the left button held, sent to the viewport between the press and the
    // release, makes the drag.
    QMouseEvent drag(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drag);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    EXPECT_FALSE(box->textCursor().selectedText().isEmpty());
    // A drag from the start of the first line selects a prefix of the text.
    EXPECT_TRUE(text.startsWith(box->textCursor().selectedText()));

    // Keyboard: everything, then a copy.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box->textCursor().selection().toPlainText(), text);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), text);
    // Keyboard: from the start, two characters with Shift+Right.
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(box, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(box->textCursor().selection().toPlainText(), text.left(2));
  }
}

TEST_F(ViewWindowsTest, ACodeWithoutARowShowsEmptyTexts) {
  // -1 gives the code 0000-1: no row, and its upper trigram names no nature.
  chooseInMainWindow(h.views, -1);
  EXPECT_EQ(ben().windowTitle(), "本卦：");
  // With no row, the fill still writes the prefixes, and the judgement box still gets the two line
  // breaks that join its parts, around empty texts.
  EXPECT_EQ(editBox(ben(), "编辑框6")->toPlainText(), "爻辞：");
  EXPECT_EQ(editBox(ben(), "编辑框1")->toPlainText(), "爻辞：");
  EXPECT_EQ(editBox(ben(), "编辑框7")->toPlainText(), "卦辞：\n\n");
  // The lower trigram 000 names 地; the upper one, 0-1, names nothing, so 透明标签7 is empty.
  EXPECT_EQ(label(ben(), "透明标签9")->text(), "地");
  EXPECT_EQ(label(ben(), "透明标签7")->text(), "");
  // The top line's name still reads 上九 without a row.
  EXPECT_EQ(label(ben(), "透明标签1")->text(), "上九");
  EXPECT_EQ(h.typeErrors.reports, 0);
}

// A one-row table (乾) whose column has another declared type.
std::string fixtureSql(const std::string& column, const std::string& type) {
  // The row's code 111111 is what choosing 111111 finds.
  return hexagramTableSql(column, type) + hexagramRowSql(1, "乾", "111111");
}

TEST(ViewWindowFill, StopsAtATypeErrorInTheLineTexts) {
  TemporaryDirectory directory;
  const std::string path = directory.file("六十四.mdb");
  // The text column of the fourth line is declared INTEGER, which the fill reports as a type
  // error.
  ASSERT_TRUE(makeDatabase(path, fixtureSql("四爻爻辞", "INTEGER")));
  ViewWindowsHarness h(path);

  chooseInMainWindow(h.views, 111111);
  // One report for the one fill.
  EXPECT_EQ(h.typeErrors.reports, 1);
  ViewWindow& ben = h.open(ViewRole::Ben);
  // Opened and drawn, nothing more.
  EXPECT_EQ(label(ben, "透明标签1")->text(), "上九");
  EXPECT_EQ(tabControl(ben)->tabText(6), "初九");
  EXPECT_FALSE(label(ben, "图片框6")->pixmap().isNull());
  // The title is not the filled form 本卦：乾.
  EXPECT_EQ(h.open(ViewRole::Ben).windowTitle(), " 本卦");
  // The texts stay empty, and the nature labels keep their layout text 透.
  EXPECT_EQ(editBox(ben, "编辑框6")->toPlainText(), "");
  EXPECT_EQ(editBox(ben, "编辑框7")->toPlainText(), "");
  EXPECT_EQ(label(ben, "透明标签7")->text(), "透");
  EXPECT_EQ(label(ben, "透明标签9")->text(), "透");
}

TEST(ViewWindowFill, StopsAtATypeErrorInTheJudgement) {
  TemporaryDirectory directory;
  const std::string path = directory.file("六十四.mdb");
  // This time the column 卦象 is declared INTEGER.
  ASSERT_TRUE(makeDatabase(path, fixtureSql("卦象", "INTEGER")));
  ViewWindowsHarness h(path);

  chooseInMainWindow(h.views, 111111);
  EXPECT_EQ(h.typeErrors.reports, 1);
  ViewWindow& ben = h.open(ViewRole::Ben);
  // The title and every line text are filled before the failing column is read, so only the
  // judgement and the natures are left unset.
  EXPECT_EQ(ben.windowTitle(), "本卦：乾");
  EXPECT_EQ(editBox(ben, "编辑框6")->toPlainText(), "爻辞：L6");
  EXPECT_EQ(editBox(ben, "编辑框1")->toPlainText(), "爻辞：L1");
  EXPECT_EQ(editBox(ben, "编辑框7")->toPlainText(), "");
  EXPECT_EQ(label(ben, "透明标签7")->text(), "透");
}

TEST(ViewWindowFill, ATypeErrorInTheBenFillStopsTheRefreshChain) {
  TemporaryDirectory directory;
  const std::string path = directory.file("六十四.mdb");
  // No declared type for the fourth line: 坤's number there is not a text, 乾's text is.
  ASSERT_TRUE(makeDatabase(
      path, fixtureSql("四爻爻辞", "") +
                "INSERT INTO [卦象] VALUES (2, '坤', '000000', 'J', 'I', 'L1', 'L2', 'L3', 4, 'L5', 'L6');\n"));
  ViewWindowsHarness h(path);
  chooseInMainWindow(h.views, 111111);
  click(button(h.open(ViewRole::Ben), "按钮_综卦"));
  // With 乾 the chain runs without errors, and 乾's 综卦 is 乾 itself.
  EXPECT_EQ(h.open(ViewRole::Zong).windowTitle(), "综卦：乾");
  EXPECT_EQ(h.typeErrors.reports, 0);

  chooseInMainWindow(h.views, 0);
  // Choosing 坤 reports the error in the 本卦 fill.
  EXPECT_EQ(h.typeErrors.reports, 1);
  // The 综卦 window and the stored code stay at 乾, 111111: the chain stopped before it reached them.
  EXPECT_EQ(h.open(ViewRole::Zong).windowTitle(), "综卦：乾");
  EXPECT_EQ(h.state.hexagrams.zongCode, "111111");
}

TEST(ViewWindowLayout, EveryRoleStartsFromTheSharedLayout) {
  HandlerGate gate;
  for (ViewRole role : kAllViewRoles) {
    SCOPED_TRACE(layoutTitle(role).toStdString());
    // Each window is built on its own, shown, and given one pass of the event loop before its
    // layout is read.
    ViewWindow window(role, gate);
    window.show();
    QCoreApplication::processEvents();

    EXPECT_EQ(window.windowTitle(), layoutTitle(role));
    // 370 x 360 outside, frame included; not resizable.
    EXPECT_EQ(window.frameGeometry().size(), QSize(370, 360));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(Qt::white));

    EXPECT_EQ(label(window, "透明标签1")->text(), "标签");
    EXPECT_EQ(label(window, "透明标签1")->geometry(), QRect(51, 12, 30, 16));
    EXPECT_EQ(label(window, "透明标签6")->geometry(), QRect(51, 90, 30, 16));
    EXPECT_EQ(label(window, "透明标签7")->text(), "透");
    EXPECT_EQ(label(window, "透明标签7")->geometry(), QRect(89, 12, 24, 48));
    EXPECT_EQ(label(window, "透明标签9")->geometry(), QRect(89, 60, 24, 48));
    EXPECT_EQ(label(window, "透明标签7")->font().pixelSize(), 19);
    EXPECT_TRUE(label(window, "透明标签9")->font().bold());
    EXPECT_EQ(label(window, "透明标签7")->font().family(), "宋体");
    EXPECT_EQ(label(window, "透明标签8")->text(), "{");
    EXPECT_EQ(label(window, "透明标签10")->geometry(), QRect(106, 60, 18, 48));
    EXPECT_EQ(label(window, "透明标签8")->font().pixelSize(), 40);
    EXPECT_FALSE(label(window, "透明标签8")->font().bold());

    // Only the 综卦 layout sets its pictures one pixel further right and one pixel higher: 128, 15
    // against 127, 16.
    const int pictureLeft = role == ViewRole::Zong ? 128 : 127;
    const int pictureTop = role == ViewRole::Zong ? 15 : 16;
    const std::array<QLabel*, 6> pictures =
        controls<QLabel>(window, {"图片框1", "图片框2", "图片框3", "图片框4", "图片框5", "图片框6"});
    for (int row = 0; row < 6; ++row) {
      // The rows are 16 apart and each picture is 60 × 10; before a fill none of them has a
      // pixmap.
      EXPECT_EQ(pictures[row]->geometry(), QRect(pictureLeft, pictureTop + 16 * row, 60, 10));
      EXPECT_TRUE(pictures[row]->pixmap().isNull());
    }

    QTabWidget* tabs = tabControl(window);
    EXPECT_EQ(tabs->geometry(), QRect(6, 125, 352, 200));
    ASSERT_EQ(tabs->count(), 7);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(tabs->tabText(0), "卦辞");
    // Before a fill, only page 0 has a title.
    for (int page = 1; page < 7; ++page) EXPECT_EQ(tabs->tabText(page), "");
    EXPECT_EQ(tabs->font().pixelSize(), 12);
    // Page k holds the k-th box of this list: 编辑框7 on the judgement page, then 编辑框6 down to 编辑框1
    // on the line pages.
    const std::array<QPlainTextEdit*, 7> edits =
        controls<QPlainTextEdit>(window, {"编辑框7", "编辑框6", "编辑框5", "编辑框4", "编辑框3", "编辑框2", "编辑框1"});
    for (int page = 0; page < 7; ++page) {
      EXPECT_EQ(edits[page]->parentWidget(), tabs->widget(page));
      EXPECT_EQ(edits[page]->size(), QSize(332, 160));
      EXPECT_EQ(edits[page]->font().pixelSize(), 14);
      EXPECT_TRUE(edits[page]->toPlainText().isEmpty());
      EXPECT_TRUE(edits[page]->isReadOnly());
      // The text boxes keep the Base colour of a default QPlainTextEdit.
      EXPECT_EQ(edits[page]->palette().color(QPalette::Base), QPlainTextEdit().palette().color(QPalette::Base));
    }
    // Each box sits at 11, 32 in the tab control, on the first page as on a later page once it is
    // current.
    EXPECT_EQ(editBox(window, "编辑框7")->mapTo(tabs, QPoint(0, 0)), QPoint(11, 32));
    tabs->setCurrentIndex(4);
    EXPECT_EQ(editBox(window, "编辑框3")->mapTo(tabs, QPoint(0, 0)), QPoint(11, 32));

    const bool isBen = role == ViewRole::Ben;
    const bool isBian = role == ViewRole::Bian;
    // Only the 本卦 window has the moving-line button, the 综卦 and 错卦 buttons and the boxes; only the
    // 变卦 window has 变综 and 变错.
    EXPECT_EQ(button(window, "按钮_变卦") != nullptr, isBen);
    EXPECT_EQ(button(window, "按钮_综卦") != nullptr, isBen);
    EXPECT_EQ(button(window, "按钮_错卦") != nullptr, isBen);
    EXPECT_EQ(checkBox(window, "选择框1") != nullptr, isBen);
    EXPECT_EQ(button(window, "按钮_变综") != nullptr, isBian);
    EXPECT_EQ(button(window, "按钮_变错") != nullptr, isBian);
    if (isBen) {
      EXPECT_EQ(button(window, "按钮_变卦")->text(), "动爻");
      EXPECT_EQ(button(window, "按钮_变卦")->geometry(), QRect(232, 16, 50, 24));
      EXPECT_EQ(button(window, "按钮_综卦")->text(), "综卦");
      EXPECT_EQ(button(window, "按钮_错卦")->geometry(), QRect(232, 80, 50, 24));
      EXPECT_EQ(checkBox(window, "选择框1")->geometry(), QRect(192, 13, 16, 16));
      // 选择框1 at top 13 and 选择框6 at top 93 are 80 apart, which is 5 × 16, the spacing of the
      // picture rows.
      EXPECT_EQ(checkBox(window, "选择框6")->geometry(), QRect(192, 93, 16, 16));
      EXPECT_EQ(visibleBoxes(window), kNone);
      EXPECT_EQ(tickedBoxes(window), kNone);
    }
    // Every role starts out of selection mode with no moving line.
    EXPECT_FALSE(window.isSelectingMovingLines());
    EXPECT_EQ(window.movingLines(), MovingLines{});
    if (isBian) {
      EXPECT_EQ(button(window, "按钮_变综")->text(), "综卦");
      EXPECT_EQ(button(window, "按钮_变综")->geometry(), QRect(232, 32, 50, 24));
      EXPECT_EQ(button(window, "按钮_变错")->text(), "错卦");
      EXPECT_EQ(button(window, "按钮_变错")->geometry(), QRect(232, 64, 50, 24));
    }
  }
}

// The 本卦 window's moving-line selection is a state of the window; the
// button's caption and the boxes only show it. Other roles have none.
TEST(ViewWindowMovingLines, SelectionIsAStateThatTheButtonAndBoxesShow) {
  HandlerGate gate;
  ViewWindow ben(ViewRole::Ben, gate);
  ben.show();
  QCoreApplication::processEvents();
  // Positions 2 and 6, the latter the top line, in position order.
  const MovingLines secondAndTop = {false, true, false, false, false, true};

  ben.enterMovingLineSelection();
  EXPECT_TRUE(ben.isSelectingMovingLines());
  EXPECT_EQ(button(ben, "按钮_变卦")->text(), "确定");
  EXPECT_EQ(visibleBoxes(ben), kAll);
  // setMovingLines ticks the boxes: position 2 is 选择框5 and position 6 is 选择框1.
  ben.setMovingLines(secondAndTop);
  EXPECT_EQ(ben.movingLines(), secondAndTop);
  EXPECT_EQ(tickedBoxes(ben), secondAndTop);
  EXPECT_TRUE(movingLineBox(ben, 2)->isChecked());
  EXPECT_TRUE(checkBox(ben, "选择框1")->isChecked()) << "the top box marks position 6";
  // A tick by the user's click is read back as a moving line.
  click(movingLineBox(ben, 1));
  EXPECT_EQ(ben.movingLines(), (MovingLines{true, true, false, false, false, true}));

  // Whatever the caption reads, the state is the window's own.
  button(ben, "按钮_变卦")->setText("动爻");
  EXPECT_TRUE(ben.isSelectingMovingLines());

  // Leaving selection mode clears the moving lines as well as hiding the boxes.
  ben.leaveMovingLineSelection();
  EXPECT_FALSE(ben.isSelectingMovingLines());
  EXPECT_EQ(button(ben, "按钮_变卦")->text(), "动爻");
  EXPECT_EQ(visibleBoxes(ben), kNone);
  EXPECT_EQ(ben.movingLines(), MovingLines{});

  // Every other role ignores both calls: it enters no selection mode and keeps no moving lines.
  for (ViewRole role : kAllViewRoles) {
    if (role == ViewRole::Ben) continue;
    ViewWindow other(role, gate);
    other.enterMovingLineSelection();
    other.setMovingLines(secondAndTop);
    EXPECT_FALSE(other.isSelectingMovingLines()) << layoutTitle(role).toStdString();
    EXPECT_EQ(other.movingLines(), MovingLines{}) << layoutTitle(role).toStdString();
  }
}

}  // namespace
}  // namespace orlenta::test
