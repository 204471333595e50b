/*
 * Drives a real MainWindow as a user would. The constructor opens it through openWindow, with
 * setUpSearchControls hooked to the created signal, then makes it active and drains events so
 * focus and layout are settled. Each action reaches the search box, the match list or the OK
 * button by layout name and ends by processing posted events, so the checks that follow see its
 * results.
 */
#include "tests/support/main_window_driver.h"

#include <QApplication>

#include "platform/open_window.h"
#include "tests/support/user_input.h"

namespace orlenta::test {

MainWindowDriver::MainWindowDriver(HandlerGate& gate, NameSearch search, MessageBoxes& boxes, HexagramChoice& choice) {
  openWindow(window_, [&] {
    auto* window = new MainWindow(gate, std::move(search), boxes, choice);
    // The connection is made before openWindow gets the window back, so the set-up runs as soon as
    // created is emitted.
    QObject::connect(window, &MainWindow::created, window, [window] { window->setUpSearchControls(); });
    return window;
  });
  QApplication::setActiveWindow(window_);
  QCoreApplication::processEvents();
}

// QPointer turns data() into null once the window has deleted itself, and deleting null does
// nothing.
MainWindowDriver::~MainWindowDriver() { delete window_.data(); }

void MainWindowDriver::type(const QString& text) { commitText(searchBox(), text); }

void MainWindowDriver::replaceSearchText(const QString& text) {
  // Selecting everything first makes the committed text replace the whole search text rather than
  // insert at the cursor.
  searchBox()->selectAll();
  type(text);
}

void MainWindowDriver::choose(const QString& text) {
  replaceSearchText(text);
  // A failed ASSERT returns from this function, so OK is not clicked when row 0 is not selected.
  ASSERT_EQ(selectedRow(), 0) << text.toStdString();
  clickOk();
}

QStringList MainWindowDriver::listed() const {
  QStringList names;
  for (int row = 0; row < matchList()->count(); ++row) names << matchList()->item(row)->text();
  return names;
}

int MainWindowDriver::selectedRow() const {
  const auto selected = matchList()->selectedItems();
  return selected.isEmpty() ? -1 : matchList()->row(selected.first());
}

QPoint MainWindowDriver::centreOf(int row) const {
  return matchList()->visualItemRect(matchList()->item(row)).center();
}

void MainWindowDriver::clickMatch(int row) {
  // visualItemRect is in viewport coordinates, so the click goes to the viewport at the centre of
  // the row's item.
  QTest::mouseClick(matchList()->viewport(), Qt::LeftButton, {}, centreOf(row));
  QCoreApplication::processEvents();
}

void MainWindowDriver::doubleClickMatch(int row) {
  userDoubleClick(matchList()->viewport(), centreOf(row));
  QCoreApplication::processEvents();
}

void MainWindowDriver::clickOk() {
  QTest::mouseClick(okButton(), Qt::LeftButton);
  QCoreApplication::processEvents();
}

void MainWindowDriver::pressEnter() { pressKey(searchBox(), Qt::Key_Return); }

}  // namespace orlenta::test
