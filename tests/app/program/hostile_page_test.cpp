// The program with an advertisement page of its own choosing, served on
// 127.0.0.1: a page that raises a thousand alerts stops nobody, and a normal
// start on a real X server prints nothing on standard error.
#include <X11/keysym.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "app/program_state.h"
#include "app/start_routine.h"
#include "tests/app/program/local_page_services.h"
#include "tests/app/program/program_run.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/tiny_http_server.h"
#include "tests/support/xvfb_display.h"
#include "ui/main/advertisement_view.h"
#include "ui/main/main_window.h"

namespace orlenta {
namespace {

namespace fs = std::filesystem;

constexpr int kLoadWaitMilliseconds = 60000;  // Chromium starts slowly on a busy machine

// The server of the run (in the child process that runs the program).
test::TinyHttpServer* pageServer = nullptr;

bool requested(const char* path) { return pageServer && pageServer->requested().contains(QString::fromLatin1(path)); }

// Any dialog of the program that shows up: noted, then closed.
class DialogWatch {
 public:
  DialogWatch() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QDialog*>(window);
        if (!dialog || !dialog->isVisible()) continue;
        ++seen;
        dialog->reject();
      }
    });
    timer_.start(5);
  }
  int seen = 0;

 private:
  QTimer timer_;
};

// Types 乾 and Enter; true when 本卦：乾为天 then is open.
bool chooseQian(MainWindow& window, ProgramState& state) {
  QApplication::setActiveWindow(&window);
  QCoreApplication::processEvents();
  typeIntoSearchBox(window, QStringLiteral("乾"));
  auto* box = window.findChild<QLineEdit*>(QStringLiteral("编辑框1"));
  require(QApplication::focusWidget() == box, "search box focused");
  QTest::keyClick(box, Qt::Key_Return);
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowTitle() == QStringLiteral("本卦：乾为天")) return state.windowFlags.ben;
  return false;
}

class HostilePageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(std::string(ORLENTA_RUNTIME_DIR) + "/六十四.mdb", directory.path() / "六十四.mdb");
  }
  test::TemporaryDirectory directory;
};

// While the page raises 1000 alerts one after another, the user types 乾 and
// Enter: 本卦 opens, no box ever shows, and closing the main window ends the
// program with 0.
TEST_F(HostilePageTest, AThousandAlertsStopNobody) {
  const QString body = QStringLiteral(
      "<script>function tell(p){var x=new XMLHttpRequest();x.open('GET',p,false);x.send();}"
      "tell('/started');for(var i=0;i<1000;i++)alert('alert '+i);tell('/finished');</script>");
  EXPECT_EXIT(runProgramForTest(
                  directory.path().string(),
                  [](MainWindow& window, ProgramState& state) {
                    DialogWatch dialogs;
                    QCoreApplication::processEvents();
                    require(QTest::qWaitFor([] { return requested("/started"); }, kLoadWaitMilliseconds),
                            "the page began its alerts");
                    require(chooseQian(window, state), "本卦：乾为天 open");
                    std::fprintf(stderr, "chosen while alerting: %s\n", requested("/finished") ? "no" : "yes");
                    require(QTest::qWaitFor([] { return requested("/finished"); }, kLoadWaitMilliseconds),
                            "all 1000 alerts returned");
                    require(dialogs.seen == 0, "no dialog shown");
                    std::fprintf(stderr, "alerts contained\n");
                    QTimer::singleShot(0, &window, [&window] { window.close(); });
                  },
                  RealParts{.viewWindows = true}, test::advertisementPage(QStringLiteral("广告"), body, &pageServer)),
              ::testing::ExitedWithCode(0), "alerts contained");
}

// A normal start on X, as a user's: the advertisement is shown, 乾 is chosen,
// the program is closed; nothing at all is written on standard error.
TEST_F(HostilePageTest, ANormalStartOnXPrintsNothing) {
  test::XvfbDisplay xvfb;
  ASSERT_TRUE(xvfb.start()) << "Xvfb (Debian package xvfb) did not start";
  const std::string display = xvfb.name();
  test::TemporaryDirectory runtime;  // a desktop session's XDG_RUNTIME_DIR
  fs::permissions(runtime.path(), fs::perms::owner_all, fs::perm_options::replace);
  EXPECT_EXIT(
      {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
        unsetenv("QT_LOGGING_RULES");
        runProgramForTest(
            directory.path().string(),
            [](MainWindow& window, ProgramState& state) {
              require(QTest::qWaitFor([&] { return window.advertisementView().isPageShown(); }, kLoadWaitMilliseconds),
                      "advertisement shown");
              require(chooseQian(window, state), "本卦：乾为天 open");
              QTest::qWait(300);
              QTimer::singleShot(0, &window, [&window] { window.close(); });
            },
            RealParts{.viewWindows = true},
            test::advertisementPage(QStringLiteral("广告"), QStringLiteral("今日广告"), &pageServer));
      },
      ::testing::ExitedWithCode(0), ::testing::IsEmpty());
}

}  // namespace
}  // namespace orlenta
