/*
 * Builds the view-window test harness and the helpers that act on its windows. Members are
 * constructed in declaration order: state, sinks, store, settings directory, reader settings, and
 * last ViewWindows, which takes references to the rest. The constructor then runs an empty search
 * so the store has a connection open. The free helpers find controls by layout name and imitate
 * closing, Esc and dragging, each finishing deferred deletions or events afterwards.
 */
#include "tests/support/view_windows_harness.h"

namespace orlenta::test {

// Only the interface and a bare ChosenHexagram are used, as the main window would send them.
void chooseInMainWindow(HexagramChoice& choice, std::int32_t codeNumber) { choice.choose(ChosenHexagram{codeNumber}); }

// Members start in declaration order, so settingsDirectory exists before readerSettings takes a
// path inside it.
ViewWindowsHarness::ViewWindowsHarness(const std::string& databasePath)
    : store(state.store, databasePath, typeErrors),
      readerSettings(QString::fromStdString(settingsDirectory.file("orlenta/reader.ini"))),
      views(state.hexagrams, state.windowFlags, state.handlers, store, boxes, readerSettings) {
  // The lookups use the connection that the first name search opened.
  store.search("");
}

ViewWindow& ViewWindowsHarness::open(ViewRole role) {
  ViewWindow* window = views.window(role);
  // A throw, unlike a gtest ASSERT, can leave a function that returns a reference.
  if (!window) throw std::runtime_error("view window not open");
  return *window;
}

QPushButton* button(const QWidget& window, const char* name) { return control<QPushButton>(window, name); }
QCheckBox* checkBox(const QWidget& window, const char* name) { return control<QCheckBox>(window, name); }
QLabel* label(const QWidget& window, const char* name) { return control<QLabel>(window, name); }
QPlainTextEdit* editBox(const QWidget& window, const char* name) { return control<QPlainTextEdit>(window, name); }
QTabWidget* tabControl(const QWidget& window) { return control<QTabWidget>(window, "高级选择夹1"); }

void closeByUser(QWidget* window) {
  ASSERT_NE(window, nullptr);
  window->close();
  // Running the pending DeferredDelete events deletes a window that called deleteLater on close
  // before this returns.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void pressEscapeIn(QWidget* window, QWidget* focus) {
  ASSERT_NE(window, nullptr);
  window->activateWindow();
  QCoreApplication::processEvents();
  if (focus) focus->setFocus(Qt::MouseFocusReason);
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  // The Esc key must reach a control of this window; otherwise another window would get it.
  ASSERT_EQ(focused->window(), window);
  if (focus) {
    ASSERT_EQ(focused, focus);
  }
  QTest::keyClick(focused, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void dragTo(QWidget* window, int left, int top) {
  // setFramePosition places the frame, title bar included, as a drag reports it; processEvents
  // then delivers the move.
  window->windowHandle()->setFramePosition(QPoint(left, top));
  QCoreApplication::processEvents();
}

}  // namespace orlenta::test
