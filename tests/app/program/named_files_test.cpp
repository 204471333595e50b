// Every file the program opens by name may be something else by that name: a
// FIFO (which blocks whoever opens it until a writer comes), a device or a
// directory; or the embedded browser module may be a copy cut short (mapping
// it would end the program with SIGBUS). The program, started for real,
// reaches its window, goes through what uses the file, and ends with 0 within
// a bounded time.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/program_state.h"
#include "app/start_routine.h"
#include "tests/app/program/local_page_services.h"
#include "tests/app/program/program_run.h"
#include "tests/support/embedded_browser_module.h"
#include "tests/support/temporary_directory.h"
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
  require(visibleWindowTitled(QStringLiteral("记录")) != nullptr, "journal window open");
  std::fprintf(stderr, "used\n");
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

TEST(NamedFiles, NoRegularFileByTheNameNeverStopsTheProgram) {
  const std::string builtModule = test::embeddedBrowserModulePath();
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
       castAndOpenTheJournal, RealParts{.viewWindows = true}},
      {"journal.db a device",
       [](const fs::path&, ProgramSetup& setup) { setup.journalPath = [] { return std::string("/dev/zero"); }; },
       castAndOpenTheJournal, RealParts{.viewWindows = true}},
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
       lookUp, RealParts{.viewWindows = true}},
      {"module cut short",
       [builtModule](const fs::path& directory, ProgramSetup& setup) {
         // Stripped as packaged, so that half of it is half of what is mapped.
         const fs::path cut = directory / "orlenta-webengine.so";
         fs::copy_file(builtModule, cut);
         if (std::system(("strip '" + cut.string() + "'").c_str()) != 0) std::_Exit(4);
         fs::resize_file(cut, fs::file_size(cut) / 2);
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

}  // namespace
}  // namespace orlenta
