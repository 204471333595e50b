#pragma once
// A ViewWindows coordinator over real program state and a real text store,
// reading the built 六十四.mdb or a small database made by the test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <array>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_state.h"
#include "platform/message_boxes.h"
#include "store/text_store.h"
#include "tests/support/recording_doubles.h"
#include "tests/support/store_fixture.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/user_input.h"
#include "ui/common/hexagram_choice.h"
#include "ui/view/view_windows.h"

// Readable positions in failure messages.
inline void PrintTo(const QPoint& point, std::ostream* out) { *out << "(" << point.x() << ", " << point.y() << ")"; }

namespace orlenta::test {

// The main window's side of a choice: it only knows the interface.
void chooseInMainWindow(HexagramChoice& choice, std::int32_t codeNumber);

struct ViewWindowsHarness {
  explicit ViewWindowsHarness(const std::string& databasePath = builtDatabasePath());

  // The open window of the role; throws when it is not open.
  ViewWindow& open(ViewRole role);

  ProgramState state;
  RecordingTypeErrorSink typeErrors;
  RecordingMessageBoxes boxes;
  TextStore store;
  // The reader's settings, in a directory of the harness's own.
  TemporaryDirectory settingsDirectory;
  ReaderSettingsFile readerSettings;
  ViewWindows views;
};

// A control of a window, found by its layout name; null when the window's
// role has none.
template <class Control>
Control* control(const QWidget& window, const char* name) {
  return window.findChild<Control*>(QString::fromUtf8(name));
}
// A child of `parent` by its object name; a test failure when there is none.
template <class Widget>
Widget* childOf(QWidget& parent, const QString& name) {
  auto* widget = parent.findChild<Widget*>(name);
  EXPECT_NE(widget, nullptr) << name.toStdString();
  return widget;
}
QPushButton* button(const QWidget& window, const char* name);
QCheckBox* checkBox(const QWidget& window, const char* name);
QLabel* label(const QWidget& window, const char* name);
QPlainTextEdit* editBox(const QWidget& window, const char* name);
QTabWidget* tabControl(const QWidget& window);

// Several controls of one kind, in the order named.
template <class Control, std::size_t N>
std::array<Control*, N> controls(const QWidget& window, const char* const (&names)[N]) {
  std::array<Control*, N> found{};
  for (std::size_t index = 0; index < N; ++index) found[index] = control<Control>(window, names[index]);
  return found;
}

// The user closes a window; the event loop then deletes it.
void closeByUser(QWidget* window);

// The user presses Esc in a window: the key goes to the control that has the
// keyboard focus (the window's first one unless `focus` is given); then the
// event loop deletes what was closed.
void pressEscapeIn(QWidget* window, QWidget* focus = nullptr);

// The user drags a window: the window system reports the new frame position.
void dragTo(QWidget* window, int left, int top);

}  // namespace orlenta::test
