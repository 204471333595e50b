/*
 * Opens every window a user can reach, at once, and lists them. The constructor chooses 789678 in
 * the main window, clicks four buttons of the 本卦 and 变卦 windows to open the remaining hexagram
 * windows, then opens the reader, chart, casting and journal windows. windows() then collects
 * whichever of these are open, main window first.
 */
#include "tests/accessibility/program_windows.h"

#include <QApplication>
#include <QDateTime>
#include <QPushButton>
#include <utility>

#include "ui/reader/reader_window.h"
#include "ui/readings/casting_window.h"
#include "ui/readings/journal_window.h"
#include "ui/view/view_window.h"

namespace orlenta::test {

// The lambda uses harness, which is built before driver because members are initialised in
// declaration order.
ProgramWindows::ProgramWindows()
    : driver(
          harness.state.handlers, [this](const std::string& text) { return harness.store.search(text); }, boxes,
          harness.views) {
  readings =
      std::make_unique<Readings>(driver.window(), harness.state.handlers, boxes, journalDirectory.file("journal.db"));
  driver.choose(QStringLiteral("789678"));
  // The 本卦 window's 综卦 and 错卦, the 变卦 window's 综卦 and 变错 open the other four.
  for (const auto& [role, name] : {std::pair{ViewRole::Ben, "按钮_综卦"}, std::pair{ViewRole::Ben, "按钮_错卦"},
                                   std::pair{ViewRole::Bian, "按钮_变综"}, std::pair{ViewRole::Bian, "按钮_变错"}})
    button(harness.open(role), name)->click();
  harness.views.sharedReader()->openForView(harness.open(ViewRole::Ben));
  harness.views.openChart();
  readings->openCasting();
  readings->openJournal();
  QApplication::processEvents();
}

ProgramWindows::~ProgramWindows() { readings.reset(); }

std::vector<QWidget*> ProgramWindows::windows() const {
  std::vector<QWidget*> windows{&driver.window()};
  for (ViewRole role : kAllViewRoles) {
    if (ViewWindow* view = harness.views.window(role)) windows.push_back(view);
  }
  // The reader is found among the visible top-level widgets rather than by role.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<ReaderWindow*>(window) && window->isVisible()) windows.push_back(window);
  }
  if (harness.views.chartWindow()) windows.push_back(harness.views.chartWindow());
  if (readings->castingWindow()) windows.push_back(readings->castingWindow());
  if (readings->journalWindow()) windows.push_back(readings->journalWindow());
  return windows;
}

}  // namespace orlenta::test
