// The web engine starts only when the advertisement address answers: with
// nothing listening there the panel is hidden without the engine's module
// ever being loaded and without any engine process; a page titled "广告" on
// 127.0.0.1 is shown as always (and then the engine is there).
#include <gtest/gtest.h>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/program_state.h"
#include "app/start_routine.h"
#include "modules/embedded_browser.h"
#include "tests/app/program/local_page_services.h"
#include "tests/app/program/process_probe.h"
#include "tests/app/program/program_run.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/tiny_http_server.h"
#include "ui/main/advertisement_view.h"
#include "ui/main/main_window.h"

namespace orlenta {
namespace {

namespace fs = std::filesystem;

constexpr int kDecisionWaitMilliseconds = 60000;  // Chromium starts slowly on a busy machine

// What the test's child prints about the engine once the panel has decided.
void reportOnceDecided(MainWindow& window) {
  AdvertisementView& view = window.advertisementView();
  require(QTest::qWaitFor([&] { return view.isPageShown() || view.isReleased(); }, kDecisionWaitMilliseconds),
          "the panel decided");
  std::fprintf(
      stderr, "panel %s; module %s; engine process %s\n", view.isPageShown() ? "shown" : "hidden",
      test::mappedHere(kEmbeddedBrowserModule) || test::mappedHere("libQt6WebEngineCore") ? "loaded" : "not loaded",
      test::descendantRuns("QtWebEngine") ? "runs" : "none");
  QTimer::singleShot(0, &window, [&window] { window.close(); });
}

class EngineStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy_file(std::string(ORLENTA_RUNTIME_DIR) + "/六十四.mdb", directory.path() / "六十四.mdb");
  }
  test::TemporaryDirectory directory;
};

TEST_F(EngineStartTest, NothingListeningHidesThePanelWithoutTheEngine) {
  const QUrl closedPort = test::TinyHttpServer::refusedUrl(QStringLiteral("/gg"));
  EXPECT_EXIT(runProgramForTest(
                  directory.path().string(),
                  [](MainWindow& window, ProgramState& state) {
                    reportOnceDecided(window);
                    // The refused connection counts as the browser's
                    // first completed navigation.
                    std::fprintf(stderr, "counter %d\n", state.browserEventCounter);
                  },
                  RealParts{}, test::advertisementAddress(closedPort)),
              ::testing::ExitedWithCode(0), "panel hidden; module not loaded; engine process none\n.*counter 2");
}

TEST_F(EngineStartTest, AnAdvertisementOnLocalhostIsShownByTheEngine) {
  EXPECT_EXIT(runProgramForTest(
                  directory.path().string(), [](MainWindow& window, ProgramState&) { reportOnceDecided(window); },
                  RealParts{}, test::advertisementPage(QStringLiteral("广告"), QStringLiteral("今日广告"))),
              ::testing::ExitedWithCode(0), "panel shown; module loaded; engine process runs");
}

}  // namespace
}  // namespace orlenta
