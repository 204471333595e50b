// The main window over the real view windows and the built 六十四.mdb: a
// hexagram number and a coin cast typed into the search box, and what
// choosing them opens.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>

#include <array>
#include <vector>

#include "tests/support/main_window_driver.h"
#include "tests/support/view_windows_harness.h"

namespace orlenta::test {
namespace {

QPoint placeOf(const ViewWindow& window) { return {window.left(), window.top()}; }

QPushButton* movingLineButton(ViewWindow& ben) { return childOf<QPushButton>(ben, "按钮_变卦"); }

// 选择框6 marks position 1 (bottom) .. 选择框1 position 6 (top).
QCheckBox* movingLineBox(ViewWindow& ben, int position) {
  return childOf<QCheckBox>(ben, QStringLiteral("选择框%1").arg(7 - position));
}

std::array<bool, 6> ticked(ViewWindow& ben) {
  std::array<bool, 6> result{};
  for (int position = 1; position <= 6; ++position) result[position - 1] = movingLineBox(ben, position)->isChecked();
  return result;
}

std::array<bool, 6> shown(ViewWindow& ben) {
  std::array<bool, 6> result{};
  for (int position = 1; position <= 6; ++position) result[position - 1] = movingLineBox(ben, position)->isVisible();
  return result;
}

constexpr std::array<bool, 6> kNone = {};
constexpr std::array<bool, 6> kAll = {true, true, true, true, true, true};
constexpr std::array<bool, 6> kThirdAndFourth = {false, false, true, true, false, false};

// The main window over the real view windows, as the program wires them.
class CastLookupTest : public testing::Test {
 protected:
  QLineEdit* searchBox() { return main.searchBox(); }
  QListWidget* matchList() { return main.matchList(); }
  void type(const QString& text) { main.replaceSearchText(text); }
  QStringList listed() { return main.listed(); }
  int selectedRow() { return main.selectedRow(); }
  void clickOk() { main.clickOk(); }
  void choose(const QString& text) { main.choose(text); }
  ViewWindow& ben() { return h.open(ViewRole::Ben); }
  ViewWindow& bian() { return h.open(ViewRole::Bian); }

  ViewWindowsHarness h;
  MainWindowDriver main{h.state.handlers, [this](const std::string& text) { return h.store.search(text); }, h.boxes,
                        h.views};
};

TEST_F(CastLookupTest, CastListsOneItemAndOkOpensItsHexagramWithTheChangedOne) {
  type("789678");
  EXPECT_EQ(listed(), QStringList{"789678 水火既济之泽雷随"});
  EXPECT_EQ(selectedRow(), 0);
  EXPECT_TRUE(matchList()->isVisible());

  clickOk();
  EXPECT_FALSE(matchList()->isVisible());
  EXPECT_EQ(main.window().pos(), QPoint(0, 0));
  EXPECT_EQ(ben().windowTitle(), "本卦：水火既济");
  EXPECT_EQ(movingLineButton(ben())->text(), "确定");
  EXPECT_EQ(shown(ben()), kAll);
  EXPECT_EQ(ticked(ben()), kThirdAndFourth);
  EXPECT_EQ(bian().windowTitle(), "变卦：泽雷随");
  EXPECT_EQ(h.state.hexagrams.bianCode, "100110");
  // Placed as after the user's own confirm: directly above the 本卦 window.
  EXPECT_EQ(placeOf(ben()), QPoint(775, 360));
  EXPECT_EQ(placeOf(bian()), QPoint(775, 0));
  EXPECT_TRUE(h.state.windowFlags.bian);
  EXPECT_EQ(h.views.window(ViewRole::Zong), nullptr);
  EXPECT_EQ(h.views.window(ViewRole::BianZong), nullptr);
  EXPECT_TRUE(h.boxes.shown.empty());
}

TEST_F(CastLookupTest, CastWithoutMovingLinesOpensOnlyItsHexagramAtRest) {
  choose("777777");
  EXPECT_EQ(ben().windowTitle(), "本卦：乾为天");
  EXPECT_EQ(movingLineButton(ben())->text(), "动爻");
  EXPECT_EQ(shown(ben()), kNone);
  EXPECT_EQ(ticked(ben()), kNone);
  EXPECT_EQ(h.views.window(ViewRole::Bian), nullptr);
  EXPECT_FALSE(h.state.windowFlags.bian);
}

TEST_F(CastLookupTest, NumberOpensTheHexagramOfThatPlaceInTheOrder) {
  type("24");
  EXPECT_EQ(listed(), QStringList{"地雷复"});
  EXPECT_EQ(selectedRow(), 0);
  clickOk();
  EXPECT_EQ(ben().windowTitle(), "本卦：地雷复");
  EXPECT_EQ(movingLineButton(ben())->text(), "动爻");
  EXPECT_EQ(h.views.window(ViewRole::Bian), nullptr);

  type("第２卦");
  EXPECT_EQ(listed(), QStringList{"坤为地"});
}

TEST_F(CastLookupTest, NamesAndOtherDigitsSearchAsBefore) {
  type("乾");
  ASSERT_FALSE(listed().isEmpty());
  EXPECT_EQ(listed().first(), "乾为天");
  EXPECT_EQ(selectedRow(), 0);
  for (const char* text : {"65", "0", "78967", "7896789", "789670", "789675"}) {
    type(text);
    EXPECT_EQ(listed(), QStringList{}) << text;
  }
  // Every match is one line: the list sizes its items uniformly, one font
  // line plus one pixel high.
  type("天");
  EXPECT_TRUE(matchList()->uniformItemSizes());
  EXPECT_EQ(matchList()->visualItemRect(matchList()->item(3)).height(), QFontMetrics(matchList()->font()).height() + 1);
  // A longer name than the first still takes a click on its last character.
  ASSERT_EQ(listed().at(0), "乾为天");
  ASSERT_EQ(listed().at(3), "风天小畜");
  const QRect fourCharacters = matchList()->visualItemRect(matchList()->item(3));
  const QPoint lastCharacter(QFontMetrics(matchList()->font()).horizontalAdvance("风天小畜") - 4,
                             fourCharacters.center().y());
  QTest::mouseClick(matchList()->viewport(), Qt::LeftButton, {}, lastCharacter);
  QCoreApplication::processEvents();
  EXPECT_EQ(searchBox()->text(), "风天小畜");
}

// Picking the cast item copies its text into the search box, which searches
// to the same item again; a double-click then chooses it like OK.
TEST_F(CastLookupTest, PickingTheCastItemKeepsItAndDoubleClickChoosesIt) {
  type("７８９６７８ 今晨问行");
  ASSERT_EQ(listed(), QStringList{"789678 水火既济之泽雷随"});
  main.clickMatch(0);
  EXPECT_EQ(searchBox()->text(), "789678 水火既济之泽雷随");
  EXPECT_EQ(listed(), QStringList{"789678 水火既济之泽雷随"});
  EXPECT_EQ(selectedRow(), 0);

  main.doubleClickMatch(0);
  EXPECT_EQ(ben().windowTitle(), "本卦：水火既济");
  EXPECT_EQ(ticked(ben()), kThirdAndFourth);
  EXPECT_EQ(bian().windowTitle(), "变卦：泽雷随");
}

// With every derived window open, a new cast runs the refresh chains as after
// the user's own confirm: 综卦 and 错卦 follow the new 本卦, the 变卦 takes the
// new ticks, and 变综 and 变错 follow the new 变卦; the 本卦 window ends active.
TEST_F(CastLookupTest, NewCastRefreshesEveryOpenDerivedWindow) {
  choose("789678");
  click(childOf<QPushButton>(ben(), "按钮_综卦"));
  click(childOf<QPushButton>(ben(), "按钮_错卦"));
  click(childOf<QPushButton>(bian(), "按钮_变综"));
  click(childOf<QPushButton>(bian(), "按钮_变错"));

  choose("777786");  // 雷天大壮, its top line moving: 火天大有
  EXPECT_EQ(ben().windowTitle(), "本卦：雷天大壮");
  EXPECT_EQ(ticked(ben()), (std::array<bool, 6>{false, false, false, false, false, true}));
  EXPECT_EQ(h.open(ViewRole::Zong).windowTitle(), "综卦：天山遁");
  EXPECT_EQ(h.open(ViewRole::Cuo).windowTitle(), "错卦：风地观");
  EXPECT_EQ(bian().windowTitle(), "变卦：火天大有");
  EXPECT_EQ(h.open(ViewRole::BianZong).windowTitle(), "变卦的综卦：天火同人");
  EXPECT_EQ(h.open(ViewRole::BianCuo).windowTitle(), "变卦的错卦：水地比");
  EXPECT_EQ(QApplication::activeWindow(), h.views.window(ViewRole::Ben));
  EXPECT_EQ(placeOf(bian()), QPoint(775, 0));
}

// A cast typed and chosen with Enter is read from its 本卦: that window is
// active, whether the 变卦 window opened with it or was open before.
TEST_F(CastLookupTest, EnterOnACastLeavesTheBenWindowActive) {
  for (const char* cast : {"789678", "777786", "777777"}) {
    main.window().activateWindow();
    QApplication::setActiveWindow(&main.window());
    searchBox()->setFocus();
    type(cast);
    main.pressEnter();
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), h.views.window(ViewRole::Ben)) << cast;
  }
}

// A cast without moving lines has no 变卦: the open 变卦 window closes and
// the moving-line button returns to rest, as when the user closes it.
TEST_F(CastLookupTest, CastWithoutMovingLinesClosesTheOpenBianWindow) {
  for (const char* resting : {"787878", "777777"}) {
    choose("789678");
    ASSERT_NE(h.views.window(ViewRole::Bian), nullptr);
    choose(resting);
    QCoreApplication::processEvents();
    EXPECT_EQ(h.views.window(ViewRole::Bian), nullptr) << resting;
    EXPECT_FALSE(h.state.windowFlags.bian) << resting;
    EXPECT_EQ(movingLineButton(ben())->text(), "动爻") << resting;
    EXPECT_EQ(shown(ben()), kNone) << resting;
    EXPECT_EQ(ticked(ben()), kNone) << resting;
  }
  // The next cast with moving lines opens the 变卦 again.
  choose("789678");
  EXPECT_EQ(bian().windowTitle(), "变卦：泽雷随");
  EXPECT_EQ(ticked(ben()), kThirdAndFourth);
}

}  // namespace
}  // namespace orlenta::test
