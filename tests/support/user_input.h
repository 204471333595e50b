#pragma once
// What a user does with the mouse and keyboard, delivered to real widgets as
// the window system would deliver it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QTest>
#include <QWidget>

namespace orlenta::test {

// Text committed by an input method (as 乾 arrives from a Chinese one): it
// replaces the selection of `control`, like typing.
inline void commitText(QWidget* control, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(control, &commit);
}

// A left-button click on a visible control, then whatever it posted.
inline void click(QWidget* control) {
  ASSERT_NE(control, nullptr);
  ASSERT_TRUE(control->isVisible());
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
  QCoreApplication::processEvents();
}

// What a user's double-click delivers: press, release, double-click, release.
// (QTest::mouseDClick alone sends only the double-click event.)
inline void userDoubleClick(QWidget* widget, QPoint where) {
  QTest::mousePress(widget, Qt::LeftButton, {}, where);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, where);
  QTest::mouseDClick(widget, Qt::LeftButton, {}, where);
  QTest::mouseRelease(widget, Qt::LeftButton, {}, where);
}

// A key as the user presses it: `control` takes the keyboard focus, the key
// goes to the focused control, then whatever it posted runs.
inline void pressKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  ASSERT_NE(control, nullptr);
  control->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), control);
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  QCoreApplication::processEvents();
}

}  // namespace orlenta::test
