/*
 * Tests for EditBoxEvents, which watches a QLineEdit behind a HandlerGate and raises textChanged,
 * leftButtonPressed and enterPressed. The fixture records the box's text at each textChanged and
 * at each left press, and counts enter presses. Each test drives the box with program writes,
 * simulated keys and mouse presses, or input-method commits, then checks how many signals came and
 * with what text. Once the gate's beginEnding has been called, no signal may come, though the box
 * itself keeps editing.
 */
#include <gtest/gtest.h>

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "platform/edit_box_events.h"
#include "tests/support/user_input.h"

namespace orlenta {
namespace {

class EditBoxEventsTest : public ::testing::Test {
 protected:
  // events is built from box and gate, which are declared before it, so both exist when its
  // constructor runs.
  EditBoxEventsTest() : events(box, gate) {
    box.resize(200, 20);
    box.show();
    QObject::connect(&events, &EditBoxEvents::textChanged, [this] { seen.push_back(box.text()); });
    QObject::connect(&events, &EditBoxEvents::leftButtonPressed, [this] { pressesSeenWithText.push_back(box.text()); });
    QObject::connect(&events, &EditBoxEvents::enterPressed, [this] { ++enterPresses; });
  }

  void commit(const QString& text) { test::commitText(&box, text); }

  HandlerGate gate;
  QLineEdit box;
  EditBoxEvents events;
  QStringList seen;  // the box's text at each textChanged
  QStringList pressesSeenWithText;
  int enterPresses = 0;
};

TEST_F(EditBoxEventsTest, ProgramWriteRaisesTextChangedOnceNestedEvenWhenUnchanged) {
  // The signal is raised synchronously, so seen is filled by the time writeText returns; writing
  // the same text again raises it again.
  events.writeText("乾");
  ASSERT_EQ(seen, QStringList{"乾"});  // already run when writeText returned
  events.writeText("乾");
  EXPECT_EQ(seen, (QStringList{"乾", "乾"}));
  events.writeText("");
  EXPECT_EQ(seen, (QStringList{"乾", "乾", ""}));
}

TEST_F(EditBoxEventsTest, EachUserKeystrokeRaisesTextChangedOnce) {
  QTest::keyClicks(&box, "ab");
  EXPECT_EQ(seen, (QStringList{"a", "ab"}));
  // Backspace removes one character and raises exactly one more signal, with the shortened text.
  QTest::keyClick(&box, Qt::Key_Backspace);
  EXPECT_EQ(seen, (QStringList{"a", "ab", "a"}));
}

TEST_F(EditBoxEventsTest, InputMethodCommitCountsAsOneUserEdit) {
  commit("乾");
  EXPECT_EQ(seen, QStringList{"乾"});
}

TEST_F(EditBoxEventsTest, InputMethodPreeditAloneChangesNothing) {
  // A preedit-only event has no commit string, so the text stays empty and nothing is raised.
  QInputMethodEvent composing("qian", {});
  QApplication::sendEvent(&box, &composing);
  EXPECT_TRUE(seen.isEmpty());
  EXPECT_EQ(box.text(), "");
}

TEST_F(EditBoxEventsTest, TypingReplacesAWhollySelectedText) {
  events.writeText("请输入卦名");
  box.setFocus();
  // With the whole text selected, the commit replaces it instead of being appended.
  box.selectAll();
  commit("坤");
  EXPECT_EQ(box.text(), "坤");
  EXPECT_EQ(seen.last(), "坤");
}

TEST_F(EditBoxEventsTest, LeftPressIsRaisedBeforeTheBoxHandlesIt) {
  events.writeText("乾");
  // This handler clears the box during the press; the empty text afterwards shows the signal ran
  // before QLineEdit handled the press.
  QObject::connect(&events, &EditBoxEvents::leftButtonPressed, [this] { events.writeText(""); });
  QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(pressesSeenWithText, QStringList{"乾"});
  EXPECT_EQ(box.text(), "");
  QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(5, 10));
}

TEST_F(EditBoxEventsTest, OtherButtonsAreNoLeftPress) {
  QTest::mousePress(&box, Qt::RightButton, {}, QPoint(5, 10));
  QTest::mouseRelease(&box, Qt::RightButton, {}, QPoint(5, 10));
  EXPECT_TRUE(pressesSeenWithText.isEmpty());
}

TEST_F(EditBoxEventsTest, ReturnAndKeypadEnterRaiseEnterPressedOncePerPress) {
  commit("乾");
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_EQ(enterPresses, 1);
  QTest::keyClick(&box, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(enterPresses, 2);

  // A held key repeats its press: one choice, not one per repeat.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
  // The last argument of the event above marks it an autorepeat, which must not count as another
  // press.
  QApplication::sendEvent(&box, &repeat);
  EXPECT_EQ(enterPresses, 2);

  QTest::keyClick(&box, Qt::Key_Escape);
  QTest::keyClick(&box, Qt::Key_Space);
  EXPECT_EQ(enterPresses, 2);
  // Escape and Space raise no enter; Space only adds a character, which gives the second text
  // entry.
  EXPECT_EQ(seen, (QStringList{"乾", "乾 "}));
}

TEST_F(EditBoxEventsTest, NothingIsRaisedOnceTheGateHasClosed) {
  // Closing the gate first; every input below must then raise nothing.
  gate.beginEnding();
  events.writeText("乾");
  commit("坤");
  QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(5, 10));
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_TRUE(seen.isEmpty());
  EXPECT_TRUE(pressesSeenWithText.isEmpty());
  EXPECT_EQ(enterPresses, 0);
  EXPECT_EQ(box.text(), "乾坤");  // the box itself still works
}

}  // namespace
}  // namespace orlenta
