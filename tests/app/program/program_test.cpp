/*
 * Death tests for whole program runs. Each test copies the built 六十四.mdb into a fresh directory
 * and runs the program there in a child process through runProgramForTest. A TestDriver checks
 * state with require, prints a marker line and closes the main window on a later event-loop turn.
 * The parent matches the child's exit code and the stderr lines written by the printing boxes and
 * recording services. It then checks what the run left in the directory, such as klxd.she and
 * update.ini.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/fatal_type_error.h"
#include "app/program_state.h"
#include "app/start_routine.h"
#include "tests/app/program/process_probe.h"
#include "tests/app/program/program_run.h"
#include "tests/support/fixture_database.h"
#include "ui/main/main_window.h"

namespace orlenta {
namespace {

namespace fs = std::filesystem;

// Backslash-escapes each character that the death test's regular expression would treat specially,
// so text is matched literally; for example "a.b" becomes "a\.b". Other bytes, including those of
// Chinese text, pass unchanged.
std::string regexQuote(const std::string& text) {
  std::string quoted;
  for (const char c : text) {
    if (std::string_view("\\.[](){}*+?|^$").find(c) != std::string_view::npos) quoted += '\\';
    quoted += c;
  }
  return quoted;
}

// The line that the test's boxes print for a box. Expected output allows other
// lines in between: Qt WebEngine may log from its own threads at any time.
std::string boxLine(const QString& title, QString text, MessageStyle style) {
  // The same escaping the child's boxes apply, so the expected line equals the printed one.
  text.replace("\r", "\\r").replace("\n", "\\n");
  return regexQuote(
      QStringLiteral("box [%1] [%2] style %3").arg(title, text).arg(static_cast<int>(style)).toStdString());
}

void closeSoon(MainWindow& window) {
  // Posted rather than called, so the driver returns first and the window closes from the event
  // loop.
  QTimer::singleShot(0, &window, [&window] { window.close(); });
}

// A program directory of the test's own, with the built 六十四.mdb in it.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test works on its own copy, so tests that remove or replace the database leave the
    // others untouched.
    fs::copy_file(std::string(ORLENTA_RUNTIME_DIR) + "/六十四.mdb", directory.path() / "六十四.mdb");
  }

  // Writes a one-character klxd.she so a test can see whether the run deletes it.
  void putKlxdShe() { std::ofstream(directory.path() / "klxd.she") << "x"; }
  bool klxdSheExists() const { return fs::exists(directory.path() / "klxd.she"); }

  // Replaces 六十四.mdb by one row of 乾为天 whose given column is declared
  // INTEGER: a value that is not a text.
  void useDatabaseWithIntegerColumn(const std::string& column) {
    // The copied database is removed so that only the one-row table is left.
    fs::remove(directory.path() / "六十四.mdb");
    ASSERT_TRUE(test::makeDatabase(directory.file("六十四.mdb"), test::hexagramTableSql(column, "INTEGER") +
                                                                     test::hexagramRowSql(1, "乾为天", "111111")));
  }

  // Fresh for each test; it is the program's directory and, as the first test checks, its working
  // directory.
  test::TemporaryDirectory directory;
};

TEST_F(ProgramTest, StartsWithThePromptSelectedAndEndsWithZeroWhenClosed) {
  const std::string dir = directory.path().string();
  // The expected output puts writeUpdateSettings at counter 0 before startWorkers at counter 1.
  // The counter is therefore set between the two calls, and other lines may come between them.
  EXPECT_EXIT(runProgramForTest(
                  dir,
                  [dir](MainWindow& window, ProgramState& state) {
                    require(QDir::currentPath().toStdString() == dir, "program directory is the working directory");
                    auto* box = window.findChild<QLineEdit*>("编辑框1");
                    auto* list = window.findChild<QListWidget*>("列表框1");
                    require(box->text() == MainWindow::promptText(), "prompt");
                    require(box->selectedText() == box->text(), "prompt selected");
                    require(window.focusWidget() == box, "search box focused");
                    require(list->isVisible() && list->count() == 0, "match list visible and empty");
                    require(window.isVisible(), "main window shown");
                    require(state.browserEventCounter == 1, "counter is 1");
                    const WindowOpenFlags& flags = state.windowFlags;
                    require(!flags.zong && !flags.cuo && !flags.bian && !flags.bianZong && !flags.bianCuo,
                            "derived-window flags cleared");
                    require(state.hexagrams.benLines.empty() && state.hexagrams.bianLines.empty(), "line lists empty");
                    std::fprintf(stderr, "start state ok\n");
                    closeSoon(window);
                  }),
              ::testing::ExitedWithCode(0),
              "writeUpdateSettings counter=0\n.*startWorkers counter=1\n.*start state ok");
}

// The window icon is read as the PNG files it is: nothing at the start asks
// Qt to guess an image's format, which would load every image format plugin
// (Qt Svg among them) to ask each.
TEST_F(ProgramTest, StartLoadsNoImagePluginItDoesNotUse) {
  EXPECT_EXIT(runProgramForTest(directory.path().string(),
                                [](MainWindow& window, ProgramState&) {
                                  // Each plugin is looked for as part of a mapped file's name; all
                                  // four must be reported not loaded, in this order.
                                  for (const char* plugin : {"libqsvg", "libQt6Svg", "libqgif", "libqico"})
                                    std::fprintf(stderr, "%s %s\n", plugin,
                                                 test::mappedHere(plugin) ? "loaded" : "not loaded");
                                  closeSoon(window);
                                }),
              ::testing::ExitedWithCode(0),
              "libqsvg not loaded\nlibQt6Svg not loaded\nlibqgif not loaded\nlibqico not loaded\n");
}

TEST_F(ProgramTest, ClosingTheMainWindowDeletesKlxdSheAndEndsWithZero) {
  // Runs once with klxd.she present and once without. The run must end with 0 either way and leave
  // no klxd.she, and the empty pattern matches any output.
  for (const bool present : {true, false}) {
    SCOPED_TRACE(present ? "klxd.she present" : "klxd.she absent");
    if (present) putKlxdShe();
    EXPECT_EXIT(
        runProgramForTest(directory.path().string(), [](MainWindow& window, ProgramState&) { closeSoon(window); }),
        ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(klxdSheExists());
  }
}

TEST_F(ProgramTest, OpenViewWindowsDoNotKeepTheProgramAlive) {
  putKlxdShe();
  EXPECT_EXIT(runProgramForTest(
                  directory.path().string(),
                  [](MainWindow& window, ProgramState& state) {
                    typeIntoSearchBox(window, "乾");
                    QTest::mouseClick(window.findChild<QPushButton*>("按钮_确定"), Qt::LeftButton);
                    // With the real view windows, the click opens 本卦 for the hexagram whose code
                    // is 111111.
                    require(state.windowFlags.ben, "本卦 window open");
                    require(state.hexagrams.benCode == "111111", "乾为天 chosen");
                    require(window.pos() == QPoint(0, 0), "main window in the corner");
                    std::fprintf(stderr, "view window open\n");
                    closeSoon(window);
                  },
                  RealParts{.viewWindows = true}),
              ::testing::ExitedWithCode(0), "view window open");
  EXPECT_FALSE(klxdSheExists());
}

// The keyboard alone: type 乾 and Enter opens 乾为天; Esc closes its window
// and the program goes on.
TEST_F(ProgramTest, EnterOpensTheTypedHexagramAndEscClosesItsWindow) {
  EXPECT_EXIT(runProgramForTest(
                  directory.path().string(),
                  [](MainWindow& window, ProgramState& state) {
                    QCoreApplication::processEvents();  // the window system activates it
                    typeIntoSearchBox(window, "乾");
                    require(QApplication::focusWidget() == window.findChild<QLineEdit*>("编辑框1"),
                            "search box focused");
                    // The key goes to whatever widget has focus, as a real key press would, not
                    // straight to the box.
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                    QWidget* ben = nullptr;
                    for (QWidget* top : QApplication::topLevelWidgets()) {
                      if (top->isVisible() && top->windowTitle() == "本卦：乾为天") ben = top;
                    }
                    require(ben != nullptr && state.windowFlags.ben, "本卦：乾为天 open");
                    ben->activateWindow();
                    QCoreApplication::processEvents();
                    require(QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == ben,
                            "本卦 window focused");
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                    // Deletions posted by the close run now, before the flag is checked, rather
                    // than on a later loop turn.
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    require(!state.windowFlags.ben, "本卦 window closed");
                    require(window.isVisible(), "main window still open");
                    std::fprintf(stderr, "keyboard ok\n");
                    closeSoon(window);
                  },
                  RealParts{.viewWindows = true}),
              ::testing::ExitedWithCode(0), "keyboard ok");
}

// The program's own parts: no "update.exe", no reachable advertisement page.
TEST_F(ProgramTest, StartsAndEndsWithTheProgramsOwnParts) {
  putKlxdShe();
  EXPECT_EXIT(runProgramForTest(
                  directory.path().string(),
                  [](MainWindow& window, ProgramState& state) {
                    require(state.browserEventCounter >= 1, "counter set");
                    // The window closes 300 ms later rather than at once, so the program's own
                    // side services run for a while before the end.
                    QTimer::singleShot(300, &window, [&window] { window.close(); });
                  },
                  RealParts{.viewWindows = true, .sideServices = true}),
              ::testing::ExitedWithCode(0), "");
  EXPECT_FALSE(klxdSheExists());
  // update.ini is left in the directory by the program's own side services.
  EXPECT_TRUE(fs::exists(directory.path() / "update.ini"));
}

TEST_F(ProgramTest, MissingDatabaseIsReportedAndTheProgramGoesOn) {
  fs::remove(directory.path() / "六十四.mdb");
  // The exact warning line must appear twice, then the marker, showing that the program went on
  // after both boxes.
  EXPECT_EXIT(runProgramForTest(directory.path().string(),
                                [](MainWindow& window, ProgramState&) {
                                  typeIntoSearchBox(window, "乾");
                                  std::fprintf(stderr, "still running\n");
                                  closeSoon(window);
                                }),
              ::testing::ExitedWithCode(0),
              boxLine("警告", "数据库连接失败，请检查！", MessageStyle::Exclamation) + "\n.*" +
                  boxLine("警告", "数据库连接失败，请检查！", MessageStyle::Exclamation) + "\n.*still running");
}

// A search that reads a value that is not a text: the error box, then the
// process ends with -1 at once; the exit step does not run.
TEST_F(ProgramTest, TypeErrorShowsTheErrorBoxAndEndsWithMinusOne) {
  // Each of the two text columns is tried in turn, with a fresh database and klxd.she each time.
  for (const char* column : {"编码", "名称"}) {
    SCOPED_TRACE(column);
    useDatabaseWithIntegerColumn(column);
    putKlxdShe();
    EXPECT_EXIT(runProgramForTest(directory.path().string(),
                                  [](MainWindow& window, ProgramState&) {
                                    typeIntoSearchBox(window, "乾");
                                    // Reached only when the error did not end the run.
                                    std::_Exit(3);
                                  }),
                ::testing::ExitedWithCode(255), boxLine("错误", typeErrorText(), MessageStyle::Error));
    // klxd.she left in place shows that the process ended before the step that deletes it.
    EXPECT_TRUE(klxdSheExists());
  }
}

// A setup that lacks a required part names it and ends before anything runs.
TEST_F(ProgramTest, SetupWithoutARequiredPartIsRefusedByName) {
  // Each case clears one required part through adjust, which runs after every default has been
  // set.
  const struct {
    const char* part;
    std::function<void(ProgramSetup&)> clear;
  } cases[] = {
      {"endProcess", [](ProgramSetup& setup) { setup.endProcess = nullptr; }},
      {"makeHexagramChoice", [](ProgramSetup& setup) { setup.makeHexagramChoice = nullptr; }},
      {"makeStartupServices", [](ProgramSetup& setup) { setup.makeStartupServices = nullptr; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.part);
    // EXPECT_DEATH accepts any abnormal end and matches only the message that names the part; the
    // driver's exit 3 shows up only if the program got that far.
    EXPECT_DEATH(
        runProgramForTest(
            directory.path().string(), [](MainWindow&, ProgramState&) { std::_Exit(3); }, RealParts{}, c.clear),
        std::string("the program setup has no ") + c.part);
  }
}

}  // namespace
}  // namespace orlenta
