#pragma once
// Every window of the program a user reaches, open at once over the built
// 六十四.mdb: the main window, the six hexagram windows of a cast with moving
// lines (789678), the 经传 reader at the 本卦, the 六爻 chart of the cast, the
// casting window and the journal (in a directory of its own).

#include <QWidget>
#include <memory>
#include <vector>

#include "tests/support/main_window_driver.h"
#include "tests/support/recording_doubles.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/view_windows_harness.h"
#include "ui/readings/readings.h"

namespace orlenta::test {

struct ProgramWindows {
  ProgramWindows();
  ~ProgramWindows();

  // The top-level windows, main window first.
  std::vector<QWidget*> windows() const;

  TemporaryDirectory journalDirectory;
  ViewWindowsHarness harness;
  AnsweringBoxes boxes;
  MainWindowDriver driver;
  std::unique_ptr<Readings> readings;
};

}  // namespace orlenta::test
