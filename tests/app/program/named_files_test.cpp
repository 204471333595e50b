// Every file the program opens by name may be something else by that name: a
// FIFO (which blocks whoever opens it until a writer comes), a device or a
// directory; or the embedded browser module may be a copy cut short (mapping
// it would end the program with SIGBUS). The program, started for real,
// reaches its window, goes through what uses the file, and ends with 0 within
// a bounded time.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/program_state.h"
#include "app/start_routine.h"
#include "modules/embedded_browser.h"
#include "tests/app/program/local_page_services.h"
#include "tests/app/program/process_probe.h"
#include "tests/app/program/program_run.h"
#include "tests/support/embedded_browser_module.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/xvfb_display.h"
#include "ui/main/main_window.h"

namespace orlenta {
namespace {

namespace fs = std::filesystem;

// A run that takes longer than this has hung: SIGALRM ends it, and the test fails.
constexpr unsigned kRunLimitSeconds = 90;

QWidget* visibleWindowTitled(const QString& title) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == title) return top;
  }
  return nullptr;
}

// Chooses a cast with a question: the journal is opened to keep it.
void castAndOpenTheJournal(MainWindow& window) {
  typeIntoSearchBox(window, QStringLiteral("789678 问：出门"));
  QTest::mouseClick(window.findChild<QPushButton*>("按钮_确定"), Qt::LeftButton);
  QTest::mouseClick(window.findChild<QPushButton*>("按钮_记录"), Qt::LeftButton);
  QWidget* journal = visibleWindowTitled(QStringLiteral("记录"));
  require(journal != nullptr, "journal window open");
  // The window says why the readings are kept in memory only.
  const auto* problem = journal->findChild<QLabel*>(QStringLiteral("problemLabel"));
  require(problem != nullptr && problem->isVisible(), "the journal's problem shown");
  std::fprintf(stderr, "problem: %s\nused\n", qPrintable(problem->text().replace(QLatin1Char('\n'), QLatin1Char(' '))));
}

// Opens the reader from 乾为天's window, zooms it and closes it: each saves the reader's settings.
void zoomAndCloseTheReader(MainWindow& window) {
  typeIntoSearchBox(window, QStringLiteral("乾"));
  QTest::mouseClick(window.findChild<QPushButton*>("按钮_确定"), Qt::LeftButton);
  QWidget* ben = visibleWindowTitled(QStringLiteral("本卦：乾为天"));
  require(ben != nullptr, "本卦 window open");
  QTest::mouseClick(ben->findChild<QPushButton*>("按钮_经传"), Qt::LeftButton);
  QWidget* reader = visibleWindowTitled(QStringLiteral("经传：乾为天"));
  require(reader != nullptr, "reader open");
  QTest::keyClick(reader, Qt::Key_Equal, Qt::ControlModifier);
  reader->move(reader->pos() + QPoint(10, 10));
  reader->close();
  QCoreApplication::processEvents();
  std::fprintf(stderr, "used\n");
}

// A look-up, which opens the database.
void lookUp(MainWindow& window) {
  typeIntoSearchBox(window, QStringLiteral("乾"));
  QTest::mouseClick(window.findChild<QPushButton*>("按钮_确定"), Qt::LeftButton);
  std::fprintf(stderr, "used\n");
}

// Lets the embedded browser module's load run (after the first frame and a pause in typing).
// The module is loaded only for an address that answers: a page served here.
void servePage(ProgramSetup& setup) {
  test::advertisementPage(QStringLiteral("广告"), QStringLiteral("<p>广告</p>"))(setup);
}

void waitForTheModule(MainWindow&) {
  QTest::qWait(2500);
  std::fprintf(stderr, "used\n");
}

// Puts a copy of the built module, stripped as packaged and cut to half its
// size, at `path`: what an interrupted copy or upgrade leaves.
void placeCutModule(const fs::path& path) {
  fs::copy_file(test::embeddedBrowserModulePath(), path);
  if (std::system(("strip '" + path.string() + "'").c_str()) != 0) std::_Exit(4);
  fs::resize_file(path, fs::file_size(path) / 2);
}

const struct BrokenModule {
  const char* name;
  void (*place)(const fs::path& path);
  const char* reason;
} kBrokenModules[] = {
    {"module cut short", placeCutModule, "cut short.*"},
    {"module a FIFO", [](const fs::path& path) { ::mkfifo(path.c_str(), 0600); }, "no regular file"},
};

// What the journal window says of a journal that is no regular file.
constexpr const char* kJournalNotWritten = "problem: 无法写入记录文件.*不是普通文件.*\nused";

TEST(NamedFiles, NoRegularFileByTheNameNeverStopsTheProgram) {
  const struct {
    const char* name;
    // Puts the odd file in place; returns nothing, or changes the setup.
    std::function<void(const fs::path& directory, ProgramSetup& setup)> place;
    std::function<void(MainWindow&)> use;
    RealParts real;
    const char* output = "used";  // what standard error shows
  } cases[] = {
      {"journal.db a FIFO",
       [](const fs::path& directory, ProgramSetup& setup) {
         const std::string path = (directory / "journal.db").string();
         ::mkfifo(path.c_str(), 0600);
         setup.journalPath = [path] { return path; };
       },
       castAndOpenTheJournal, RealParts{.viewWindows = true}, kJournalNotWritten},
      {"journal.db a device",
       [](const fs::path&, ProgramSetup& setup) { setup.journalPath = [] { return std::string("/dev/zero"); }; },
       castAndOpenTheJournal, RealParts{.viewWindows = true}, kJournalNotWritten},
      {"reader.ini a FIFO",
       [](const fs::path& directory, ProgramSetup&) {
         fs::create_directories(directory / "config" / "orlenta");
         ::mkfifo((directory / "config" / "orlenta" / "reader.ini").c_str(), 0600);
         setenv("XDG_CONFIG_HOME", (directory / "config").c_str(), 1);
       },
       zoomAndCloseTheReader, RealParts{.viewWindows = true}},
      {"update.ini a FIFO",
       [](const fs::path& directory, ProgramSetup&) { ::mkfifo((directory / "update.ini").c_str(), 0600); },
       waitForTheModule, RealParts{.viewWindows = true, .sideServices = true}},
      {"六十四.mdb a FIFO",
       [](const fs::path& directory, ProgramSetup&) {
         fs::remove(directory / "六十四.mdb");
         ::mkfifo((directory / "六十四.mdb").c_str(), 0600);
       },
       lookUp, RealParts{.viewWindows = true}, "box \\[警告\\] \\[数据库连接失败，请检查！\\].*\n(.*\n)*used"},
      {"module cut short",
       [](const fs::path& directory, ProgramSetup& setup) {
         const fs::path cut = directory / "orlenta-webengine.so";
         placeCutModule(cut);
         setup.browserModule = cut.string();
         servePage(setup);
       },
       waitForTheModule, RealParts{.viewWindows = true, .sideServices = true},
       "orlenta: .*orlenta-webengine.so not loaded: cut short.*\n(.*\n)*used"},
      {"module a FIFO",
       [](const fs::path& directory, ProgramSetup& setup) {
         const fs::path fifo = directory / "orlenta-webengine.so";
         ::mkfifo(fifo.c_str(), 0600);
         setup.browserModule = fifo.string();
         servePage(setup);
       },
       waitForTheModule, RealParts{.viewWindows = true, .sideServices = true},
       "orlenta: .*orlenta-webengine.so not loaded: no regular file\n(.*\n)*used"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TemporaryDirectory directory;
    fs::copy_file(std::string(ORLENTA_RUNTIME_DIR) + "/六十四.mdb", directory.path() / "六十四.mdb");
    const fs::path where = directory.path();
    EXPECT_EXIT(
        {
          ::alarm(kRunLimitSeconds);
          runProgramForTest(
              where.string(),
              [use = c.use](MainWindow& window, ProgramState&) {
                use(window);
                QTimer::singleShot(0, &window, [&window] { window.close(); });
              },
              c.real, [&c, where](ProgramSetup& setup) { c.place(where, setup); });
        },
        ::testing::ExitedWithCode(0), c.output);
  }
}

// On X the panel's browser runs in the browser host program beside the
// module, which would map it at once: a broken module is never handed to it.
TEST(NamedFilesOnX, ABrokenModuleBesideTheBrowserHostIsNeverLoaded) {
  test::XvfbDisplay xvfb;
  ASSERT_TRUE(xvfb.start()) << "Xvfb (Debian package xvfb) did not start";
  for (const BrokenModule& broken : kBrokenModules) {
    SCOPED_TRACE(broken.name);
    test::TemporaryDirectory directory;
    const fs::path where = directory.path();
    fs::copy_file(std::string(ORLENTA_RUNTIME_DIR) + "/六十四.mdb", where / "六十四.mdb");
    fs::copy_file(std::string(ORLENTA_RUNTIME_DIR) + "/" + kBrowserHostProgram, where / kBrowserHostProgram);
    EXPECT_EXIT(
        {
          ::alarm(kRunLimitSeconds);
          setenv("DISPLAY", xvfb.name().c_str(), 1);
          setenv("QT_QPA_PLATFORM", "xcb", 1);
          runProgramForTest(
              where.string(),
              [](MainWindow& window, ProgramState&) {
                // Long enough for the reachability check and the pause in typing.
                const bool hostRan = QTest::qWaitFor([] { return test::descendantRuns(kBrowserHostProgram); }, 4000);
                require(!hostRan, "the browser host was not started");
                std::fprintf(stderr, "no host\n");
                QTimer::singleShot(0, &window, [&window] { window.close(); });
              },
              RealParts{.viewWindows = true, .sideServices = true},
              [&broken, where](ProgramSetup& setup) {
                const fs::path module = where / kEmbeddedBrowserModule;
                broken.place(module);
                setup.browserModule = module.string();
                servePage(setup);
              });
        },
        ::testing::ExitedWithCode(0),
        std::string("orlenta: .*orlenta-webengine.so not loaded: ") + broken.reason + "\n(.*\n)*no host");
  }
}

// The browser host checks the module beside it too, before any window: it
// ends with 1 and one line, never with SIGBUS or waiting on a FIFO.
TEST(NamedFiles, TheBrowserHostRefusesABrokenModuleBesideIt) {
  for (const BrokenModule& broken : kBrokenModules) {
    SCOPED_TRACE(broken.name);
    test::TemporaryDirectory directory;
    const fs::path host = directory.path() / kBrowserHostProgram;
    fs::copy_file(std::string(ORLENTA_RUNTIME_DIR) + "/" + kBrowserHostProgram, host);
    broken.place(directory.path() / kEmbeddedBrowserModule);
    const std::string command = "timeout 30 '" + host.string() + "' </dev/null 2>&1";
    FILE* output = ::popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);
    std::string said;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, output)) said += buffer;
    const int status = ::pclose(output);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_NE(said.find("not loaded: "), std::string::npos) << said;
  }
}

}  // namespace
}  // namespace orlenta
