// On X the advertisement panel's browser runs in the browser host program, a
// process of its own whose window the panel embeds: the program itself never
// maps the web engine. A page that is not the advertisement hides the panel
// and ends that process with its engine; the advertisement is drawn in the
// panel from the host's window.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <filesystem>

#include "app/program_state.h"
#include "app/start_routine.h"
#include "modules/embedded_browser.h"
#include "tests/app/program/local_page_services.h"
#include "tests/app/program/process_probe.h"
#include "tests/app/program/program_run.h"
#include "tests/app/program/screen_colour.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/xvfb_display.h"
#include "ui/main/advertisement_view.h"
#include "ui/main/main_window.h"

namespace orlenta {
namespace {

namespace fs = std::filesystem;

constexpr int kDecisionWaitMilliseconds = 60000;  // Chromium starts slowly on a busy machine
constexpr int kEndWaitMilliseconds = 15000;       // the host's grace period and its engine's end

const QColor kPageColour(0x20, 0x90, 0x40);
const QString kPageBody = test::pageBodyOfColour(kPageColour);

bool engineMappedHere() { return test::mappedHere(kEmbeddedBrowserModule) || test::mappedHere("libQt6WebEngineCore"); }

// Notes whether the browser host program has run below this process.
class HostWatch final {
 public:
  HostWatch() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { seen = seen || test::descendantRuns(kBrowserHostProgram); });
    timer_.start(20);
  }
  bool seen = false;

 private:
  QTimer timer_;
};

class BrowserProcessOnX : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xvfb.start()) << "Xvfb (Debian package xvfb) did not start";
    fs::copy_file(std::string(ORLENTA_RUNTIME_DIR) + "/六十四.mdb", directory.path() / "六十四.mdb");
  }

  [[noreturn]] void run(const TestDriver& driver, const QString& title) {
    setenv("DISPLAY", xvfb.name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    runProgramForTest(directory.path().string(), driver, RealParts{}, test::advertisementPage(title, kPageBody));
  }

  test::XvfbDisplay xvfb;
  test::TemporaryDirectory directory;
};

TEST_F(BrowserProcessOnX, APageThatIsNotTheAdvertisementEndsTheHostAndItsEngine) {
  const TestDriver driver = [](MainWindow& window, ProgramState& state) {
    HostWatch host;
    AdvertisementView& view = window.advertisementView();
    require(QTest::qWaitFor([&] { return view.isPageShown() || view.isReleased(); }, kDecisionWaitMilliseconds),
            "the panel decided");
    require(!view.isPageShown() && !view.isVisible(), "the panel is hidden");
    require(host.seen, "the page was loaded by the browser host");
    std::fprintf(stderr, "panel hidden; counter %d\n", state.browserEventCounter);
    require(QTest::qWaitFor(
                [] { return !test::descendantRuns(kBrowserHostProgram) && !test::descendantRuns("QtWebEngine"); },
                kEndWaitMilliseconds),
            "the host and its engine processes ended");
    std::fprintf(stderr, "host ended\n");
    require(!engineMappedHere(), "the engine was never mapped into the program");
    std::fprintf(stderr, "engine never here\n");
    QTimer::singleShot(0, &window, [&window] { window.close(); });
  };
  EXPECT_EXIT(run(driver, QStringLiteral("广告以外")), ::testing::ExitedWithCode(0),
              "panel hidden; counter 2\n(.*\n)*host ended\n(.*\n)*engine never here");
}

TEST_F(BrowserProcessOnX, TheAdvertisementIsDrawnInThePanelFromTheHostsWindow) {
  const TestDriver driver = [](MainWindow& window, ProgramState&) {
    AdvertisementView& view = window.advertisementView();
    require(QTest::qWaitFor([&] { return view.isPageShown() || view.isReleased(); }, kDecisionWaitMilliseconds),
            "the panel decided");
    require(view.isPageShown() && view.isVisible(), "the panel is shown");
    require(QTest::qWaitFor([&] { return test::screenColourAtCentre(view) == kPageColour; }, 10000),
            "the page is drawn in the panel");
    std::fprintf(stderr, "page drawn\n");
    require(test::descendantRuns(kBrowserHostProgram), "the browser host runs");
    require(!engineMappedHere(), "the engine is not mapped into the program");
    std::fprintf(stderr, "engine in the host only\n");
    QTimer::singleShot(0, &window, [&window] { window.close(); });
  };
  EXPECT_EXIT(run(driver, QStringLiteral("广告")), ::testing::ExitedWithCode(0),
              "page drawn\n(.*\n)*engine in the host only");
}

}  // namespace
}  // namespace orlenta
