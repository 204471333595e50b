/*
 * Runs the program once inside a death test's child process. runProgramForTest fills a
 * ProgramSetup with boxes that print to stderr and, unless RealParts asks for the program's own
 * parts, a hexagram choice and start-up services that only print their calls. It then applies the
 * test's adjust step and ends the process with runProgram's result. The parent matches the printed
 * lines, and require and typeIntoSearchBox are helpers that drivers call inside the child.
 */
#include "tests/app/program/program_run.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>

#include "app/program_state.h"
#include "app/start_routine.h"
#include "tests/support/embedded_browser_module.h"
#include "tests/support/user_input.h"
#include "ui/main/main_window.h"

namespace orlenta {
namespace {

QString escaped(QString text) { return text.replace("\r", "\\r").replace("\n", "\\n"); }

class PrintingBoxes final : public MessageBoxes {
 public:
  void show(const QString& text, const QString& title, MessageStyle style) override {
    std::fprintf(stderr, "box [%s] [%s] style %d\n", qPrintable(title), qPrintable(escaped(text)),
                 static_cast<int>(style));
    // Flushed at once so the line reaches the parent even if the child later ends with _Exit.
    std::fflush(stderr);
  }
};

// Records the created step's calls and what the program looked like then.
class RecordingServices final : public StartupServices {
 public:
  explicit RecordingServices(ProgramState& state) : state_(state) {}
  void writeUpdateSettings() override {
    // The counter shows where each call falls in start-up; one test expects 0 here and 1 at
    // startWorkers.
    std::fprintf(stderr, "writeUpdateSettings counter=%d\n", state_.browserEventCounter);
  }
  void startWorkers() override { std::fprintf(stderr, "startWorkers counter=%d\n", state_.browserEventCounter); }

 private:
  ProgramState& state_;
};

class RecordingChoice final : public HexagramChoice {
 public:
  void choose(const Choice& choice) override {
    // Prints -1 when the choice has no hexagram code.
    std::fprintf(stderr, "chosen %d\n", hexagramCodeOf(choice).value_or(-1));
  }
};

}  // namespace

void require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "check failed: %s\n", what);
  std::fflush(stderr);
  // _Exit skips atexit handlers, destructors and stdio flushing, hence the flush above; the parent
  // sees exit code 3.
  std::_Exit(3);
}

void typeIntoSearchBox(MainWindow& window, const QString& text) {
  auto* box = window.findChild<QLineEdit*>(QStringLiteral("编辑框1"));
  require(box != nullptr, "search box exists");
  box->selectAll();
  test::commitText(box, text);
}

void runProgramForTest(const std::string& programDirectory, TestDriver driver, RealParts real,
                       const std::function<void(ProgramSetup&)>& adjust) {
  static PrintingBoxes boxes;
  ProgramSetup setup(programDirectory, boxes);
  setup.browserModule = test::embeddedBrowserModulePath();  // the build's, not beside the test
  if (!real.viewWindows) {
    setup.makeHexagramChoice = [](ProgramContext&) { return std::make_unique<RecordingChoice>(); };
  }
  if (!real.sideServices) {
    setup.makeStartupServices = [](ProgramContext& context, AdvertisementView&) {
      return std::make_unique<RecordingServices>(context.state);
    };
  }
  // Readings of a test run are kept in memory, never in the user's journal.
  setup.journalPath = [] { return std::string(); };
  setup.whenRunning = std::move(driver);
  // Applied last, so it can override any default set above.
  if (adjust) adjust(setup);
  // Kept static so they stay valid for as long as the program may hold them, as Qt's application
  // object requires of argc and argv.
  static int argc = 1;
  static char name[] = "program_tests";
  static char* argv[] = {name, nullptr};
  const int code = runProgram(argc, argv, setup);
  std::fflush(stderr);
  std::exit(code);
}

}  // namespace orlenta
