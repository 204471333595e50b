// The program's side of the window-rounds bench: the program as it runs for a
// user (its own view windows and reader, over a copy of 六十四.mdb in a
// program directory of its own), without its side services (no update.ini, no
// advertisement page, no network) and without its journal file; message boxes
// show nothing. The rounds run once the main window is open; the process
// then ends.

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/start_routine.h"
#include "app/startup_services.h"
#include "bench/support/silent_message_boxes.h"
#include "bench/window_rounds/rounds.h"
#include "ui/main/main_window.h"
#include "ui/reader/reader_window.h"
#include "ui/view/view_window.h"

namespace orlenta::bench {
namespace {

class NoSideServices final : public StartupServices {
 public:
  void writeUpdateSettings() override {}
  void startWorkers() override {}
};

template <class Window>
QWidget* shownWindow(bool (*wanted)(Window&)) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible() && wanted(*window)) return window;
  return nullptr;
}

}  // namespace
}  // namespace orlenta::bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  using namespace orlenta;
  char pattern[] = "/tmp/orlenta-window-rounds-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path directory(pattern);
  fs::copy_file(fs::path(ORLENTA_RUNTIME_DIR) / "六十四.mdb", directory / "六十四.mdb");

  static bench::SilentMessageBoxes boxes;
  ProgramSetup setup(directory.string(), boxes);
  setup.makeStartupServices = [](ProgramContext&, AdvertisementView&) {
    return std::make_unique<bench::NoSideServices>();
  };
  setup.journalPath = [] { return std::string(); };
  setup.whenRunning = [directory](MainWindow& main, ProgramState&) {
    bench::RoundWindows windows;
    windows.searchBox = main.findChild<QLineEdit*>(QStringLiteral("编辑框1"));
    windows.hexagramWindow = [] {
      return bench::shownWindow<ViewWindow>(+[](ViewWindow& w) { return w.role() == ViewRole::Ben; });
    };
    windows.reader = [] { return bench::shownWindow<ReaderWindow>(+[](ReaderWindow&) { return true; }); };
    const bool done = windows.searchBox && bench::runRounds(windows);
    std::error_code ignored;
    fs::remove_all(directory, ignored);
    std::fflush(stdout);
    std::_Exit(done ? 0 : 2);  // the measurement is over: no orderly ending needed
  };
  return runProgram(argc, argv, setup);
}
