/*
 * Tests for ListBoxEvents, which fronts a single-selection QListWidget. The program fills it with
 * appendItem, picks an item with selectIndex, and reads back itemText, itemValue and
 * selectedIndex. User clicks, arrow keys, double-clicks and Enter raise itemSelected,
 * doubleClicked and enterPressed, and the fixture logs each signal with the text of the item
 * selected when it runs. User selections arrive queued, after Qt has handled the input, so most
 * tests call settle before checking the log. The tests pin down that program changes raise
 * nothing, that a queued selection still comes before a double-click or Enter that followed it,
 * and that a program change made before it runs drops it.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QListWidget>
#include <QTest>

#include "platform/list_box_events.h"
#include "tests/support/user_input.h"

namespace orlenta {
namespace {

// A list of five named items, as the main window fills it; item 0 selected by
// the program.
class ListBoxEventsTest : public ::testing::Test {
 protected:
  // events is built from list and gate, declared before it; the list gets single selection and a
  // visible size so that clicks land on rows.
  ListBoxEventsTest() : events(list, gate) {
    list.setSelectionMode(QAbstractItemView::SingleSelection);
    list.resize(340, 200);
    list.show();
    fill({"乾为天", "坤为地", "水雷屯", "山水蒙", "水天需"});
    QObject::connect(&events, &ListBoxEvents::itemSelected,
                     [this] { log.push_back("selected " + events.itemText(events.selectedIndex())); });
    QObject::connect(&events, &ListBoxEvents::doubleClicked,
                     [this] { log.push_back("double " + events.itemText(events.selectedIndex())); });
    QObject::connect(&events, &ListBoxEvents::enterPressed,
                     [this] { log.push_back("enter " + events.itemText(events.selectedIndex())); });
  }

  void fill(const QStringList& names) {
    events.clearItems();
    // Values run 100, 101, … by position, so itemValue(1) is 101 in the first test.
    for (int i = 0; i < names.size(); ++i) events.appendItem(names[i], 100 + i);
    events.selectIndex(0);
  }

  // Centre of a row in viewport coordinates, where the mouse events are aimed.
  QPoint centreOf(int row) { return list.visualItemRect(list.item(row)).center(); }

  // One pass of the event loop, enough for the queued selection signals to run.
  void settle() { QCoreApplication::processEvents(); }

  HandlerGate gate;
  QListWidget list;
  ListBoxEvents events;
  QStringList log;
};

TEST_F(ListBoxEventsTest, ProgramChangesRaiseNoItemSelected) {
  // fill and selectIndex are program changes, so the log stays empty even after settle.
  fill({"泽天夬", "天风姤"});
  events.selectIndex(1);
  settle();
  EXPECT_TRUE(log.isEmpty());
  EXPECT_EQ(events.selectedIndex(), 1);
  EXPECT_EQ(events.itemValue(1), 101);
}

TEST_F(ListBoxEventsTest, UserClickRaisesItemSelectedOnceAfterQtsHandling) {
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(2));
  EXPECT_TRUE(log.isEmpty());  // queued: runs once Qt has handled the input
  settle();
  EXPECT_EQ(log, QStringList{"selected 水雷屯"});
}

TEST_F(ListBoxEventsTest, UserClickOnTheSelectedItemIsAUserSelection) {
  // Clicking the item the program had already selected still counts as a user choice.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(0));
  settle();
  EXPECT_EQ(log, QStringList{"selected 乾为天"});
}

TEST_F(ListBoxEventsTest, ClickOnTheEmptyAreaSelectsNothing) {
  fill({"乾为天"});
  // With a single item, point (100, 150) lies below every row.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(100, 150));
  settle();
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(ListBoxEventsTest, OtherMouseButtonsSelectNothing) {
  for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    QTest::mouseClick(list.viewport(), button, {}, centreOf(2));
    // Double-clicks with other buttons also raise nothing, and the program's selection of item 0
    // stays.
    QTest::mouseDClick(list.viewport(), button, {}, centreOf(2));
    settle();
  }
  EXPECT_TRUE(log.isEmpty());
  EXPECT_EQ(events.selectedIndex(), 0);
}

TEST_F(ListBoxEventsTest, EachArrowKeyThatMovesTheSelectionRaisesOneEvent) {
  list.setFocus();
  QTest::keyClick(&list, Qt::Key_Down);
  settle();
  QTest::keyClick(&list, Qt::Key_Down);
  settle();
  EXPECT_EQ(log, (QStringList{"selected 坤为地", "selected 水雷屯"}));
  // Refilling leaves one item, selected at 0, so Up has nowhere to move.
  fill({"乾为天"});
  QTest::keyClick(&list, Qt::Key_Up);  // nowhere to go
  settle();
  EXPECT_EQ(log.size(), 2);
}

TEST_F(ListBoxEventsTest, HandlerMayRefillTheListOnAUserSelection) {
  // The main window's copy handler: the list is emptied and refilled with
  // the matches of the picked name, item 0 selected by the program.
  QObject::connect(&events, &ListBoxEvents::itemSelected, [this] { fill({events.itemText(events.selectedIndex())}); });
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(3));
  settle();
  // The handler ran once and refilled the list with the picked name alone; its own selectIndex
  // raised no further itemSelected.
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(events.itemText(0), "山水蒙");
  EXPECT_EQ(events.selectedIndex(), 0);

  fill({"乾为天", "坤为地", "水雷屯"});
  list.setFocus();
  // From item 0 of three, Down picks 坤为地, and the handler then refills the list with it alone.
  QTest::keyClick(&list, Qt::Key_Down);
  settle();
  EXPECT_EQ(list.count(), 1);
  EXPECT_EQ(events.itemText(0), "坤为地");
  EXPECT_EQ(events.selectedIndex(), 0);
  EXPECT_EQ(log, (QStringList{"selected 山水蒙", "selected 坤为地"}));
}

TEST_F(ListBoxEventsTest, DoubleClickOnAnItemComesAfterItsSelection) {
  QObject::connect(&events, &ListBoxEvents::itemSelected, [this] { fill({events.itemText(events.selectedIndex())}); });
  // Events delivered back to back, before the queued selection could run:
  // the selection is delivered first all the same.
  test::userDoubleClick(list.viewport(), centreOf(4));
  // A single settle delivers both, and the log shows the selection first and the double-click
  // after, both naming 水天需.
  settle();
  EXPECT_EQ(log, (QStringList{"selected 水天需", "double 水天需"}));
  EXPECT_EQ(list.count(), 1);
}

TEST_F(ListBoxEventsTest, DoubleClickAfterTheListWasRefilledStillCounts) {
  QObject::connect(&events, &ListBoxEvents::itemSelected, [this] { fill({events.itemText(events.selectedIndex())}); });
  const QPoint where = centreOf(4);  // after the refill no item lies here
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, where);
  settle();
  // A raw double-click at the old position, now below the only remaining row, is still logged as a
  // double-click on the item just selected.
  QMouseEvent second(QEvent::MouseButtonDblClick, where, list.viewport()->mapToGlobal(where), Qt::LeftButton,
                     Qt::LeftButton, {});
  QApplication::sendEvent(list.viewport(), &second);
  settle();
  EXPECT_EQ(log, (QStringList{"selected 水天需", "double 水天需"}));
}

TEST_F(ListBoxEventsTest, DoubleClickOnTheEmptyAreaIsNoDoubleClick) {
  fill({"乾为天"});
  // Below the only row, the double-click raises neither a selection nor a double-click.
  test::userDoubleClick(list.viewport(), QPoint(100, 150));
  settle();
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(ListBoxEventsTest, ReturnAndKeypadEnterRaiseEnterPressedOncePerPress) {
  QTest::keyClick(&list, Qt::Key_Return);
  QTest::keyClick(&list, Qt::Key_Enter, Qt::KeypadModifier);
  // The autorepeated keypad Enter adds nothing, so two presses log two entries and the selection
  // stays at 0.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, "\r", true);
  QApplication::sendEvent(&list, &repeat);
  settle();
  EXPECT_EQ(log, (QStringList{"enter 乾为天", "enter 乾为天"}));
  EXPECT_EQ(events.selectedIndex(), 0);
}

TEST_F(ListBoxEventsTest, EnterRightAfterAnArrowKeyComesAfterItsSelection) {
  QObject::connect(&events, &ListBoxEvents::itemSelected, [this] { fill({events.itemText(events.selectedIndex())}); });
  // Keys delivered back to back, before the queued selection could run: the
  // selection is delivered first all the same.
  QTest::keyClick(&list, Qt::Key_Down);
  // Return is sent before settle, while the selection from Down is still queued; the log still
  // puts the selection first.
  QTest::keyClick(&list, Qt::Key_Return);
  settle();
  EXPECT_EQ(log, (QStringList{"selected 坤为地", "enter 坤为地"}));
  EXPECT_EQ(list.count(), 1);
}

TEST_F(ListBoxEventsTest, EnterOnAnEmptyListIsRaisedWithNothingSelected) {
  // With no items, selectedIndex is -1 and the logged item text is empty, so the log line is just
  // "enter ".
  fill({});
  QTest::keyClick(&list, Qt::Key_Return);
  settle();
  EXPECT_EQ(log, QStringList{"enter "});
  EXPECT_EQ(events.selectedIndex(), -1);
}

TEST_F(ListBoxEventsTest, AUserSelectionOvertakenByAProgramChangeIsDropped) {
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(1));
  // The program refill comes before the queued click selection runs, and that selection is then
  // never delivered.
  fill({"泽天夬"});
  settle();
  EXPECT_TRUE(log.isEmpty());
}

TEST_F(ListBoxEventsTest, NothingIsRaisedOnceTheGateHasClosed) {
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, centreOf(1));
  // The click's selection is still queued when the gate closes, so it too is never delivered.
  gate.beginEnding();
  settle();
  test::userDoubleClick(list.viewport(), centreOf(2));
  QTest::keyClick(&list, Qt::Key_Return);
  settle();
  EXPECT_TRUE(log.isEmpty());
}

}  // namespace
}  // namespace orlenta
