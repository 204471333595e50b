// The program's start on a real X server (an Xvfb of the test's own): the
// offscreen platform never re-creates a native window, X does. From the first
// show until the advertisement page (a local one) has loaded, the main
// window's native window is never destroyed, and a key typed right after the
// first show reaches the search box. On the screen, the panel shows its
// white ground until the page's own colour replaces it, and nothing else.
// Where the user chose no platform, an X display is preferred to Wayland.
#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <filesystem>

#include "app/program_state.h"
#include "app/start_routine.h"
#include "platform/first_frame.h"
#include "tests/app/program/local_page_services.h"
#include "tests/app/program/program_run.h"
#include "tests/app/program/screen_colour.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/xvfb_display.h"
#include "ui/main/main_window.h"

namespace orlenta {
namespace {

namespace fs = std::filesystem;

constexpr int kLoadWaitMilliseconds = 60000;  // Chromium starts slowly on a busy machine

// A page that is one colour throughout.
const QColor kPageColour(0xc0, 0x20, 0x40);
const QString kPageBody = test::pageBodyOfColour(kPageColour);

// Counts the native surface's destructions of one window.
class SurfaceWatch final : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::PlatformSurface && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                                                        QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
      ++destroyed;
    return false;
  }
  int destroyed = 0;
};

TEST(ProgramOnX, MainWindowKeepsItsNativeWindowAndAKeyTypedAtOnce) {
  test::XvfbDisplay xvfb;
  ASSERT_TRUE(xvfb.start()) << "Xvfb (Debian package xvfb) did not start";
  const std::string display = xvfb.name();
  test::TemporaryDirectory directory;
  fs::copy_file(std::string(ORLENTA_RUNTIME_DIR) + "/六十四.mdb", directory.path() / "六十四.mdb");

  const TestDriver driver = [display](MainWindow& window, ProgramState& state) {
    QWindow* native = window.windowHandle();
    require(native != nullptr, "main window shown");
    const WId id = window.winId();
    SurfaceWatch watch;
    native->installEventFilter(&watch);
    const auto* panel = window.findChild<QWidget*>(QStringLiteral("超文本浏览框1"));
    QTimer panelSampler;
    QList<QColor> otherPanelColours;
    QObject::connect(&panelSampler, &QTimer::timeout, [&] {
      const QColor shown = test::screenColourAtCentre(*panel);
      if (shown != Qt::white && shown != kPageColour) otherPanelColours.append(shown);
    });
    // A user typing as soon as the window appears.
    afterFirstFrame(window, [display, &panelSampler] {
      require(test::typeKeyOnDisplay(display, XK_q), "key typed");
      panelSampler.start(10);
    });
    require(QTest::qWaitFor([&] { return state.browserEventCounter >= 2; }, kLoadWaitMilliseconds),
            "advertisement page loaded");
    QTest::qWait(200);  // anything the finished load still brings
    require(watch.destroyed == 0, "native surface never destroyed");
    require(window.windowHandle() == native && window.winId() == id, "same native window");
    std::fprintf(stderr, "native window kept\n");
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("编辑框1"));
    require(QTest::qWaitFor([&] { return box->text() == QStringLiteral("q"); }, 5000), "the key replaced the prompt");
    std::fprintf(stderr, "key kept\n");
    require(QTest::qWaitFor([&] { return test::screenColourAtCentre(*panel) == kPageColour; }, 5000),
            "the page is drawn on the screen");
    panelSampler.stop();
    require(otherPanelColours.isEmpty(), "the panel showed only white, then the page");
    std::fprintf(stderr, "page drawn\n");
    QTimer::singleShot(0, &window, [&window] { window.close(); });  // inside the event loop
  };
  const auto localPage = test::advertisementPage(QStringLiteral("广告"), kPageBody);
  EXPECT_EXIT(
      {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        runProgramForTest(directory.path().string(), driver, RealParts{}, localPage);
      },
      ::testing::ExitedWithCode(0), "native window kept\n(.*\n)*key kept\n(.*\n)*page drawn");
}

// A Wayland desktop with XWayland beside it, where the user chose no
// platform: the program runs on X (with Wayland only as the fallback, which
// this machine lacks), and programs it starts later see the environment as
// the user left it.
TEST(ProgramOnX, WithoutAChosenPlatformAnXDisplayIsPreferred) {
  test::XvfbDisplay xvfb;
  ASSERT_TRUE(xvfb.start()) << "Xvfb (Debian package xvfb) did not start";
  const std::string display = xvfb.name();
  test::TemporaryDirectory directory;
  fs::copy_file(std::string(ORLENTA_RUNTIME_DIR) + "/六十四.mdb", directory.path() / "六十四.mdb");

  const TestDriver driver = [](MainWindow& window, ProgramState&) {
    std::fprintf(stderr, "platform %s\n", qPrintable(QGuiApplication::platformName()));
    require(!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"), "no platform left in the environment");
    std::fprintf(stderr, "environment as it was\n");
    QTimer::singleShot(0, &window, [&window] { window.close(); });
  };
  EXPECT_EXIT(
      {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("WAYLAND_DISPLAY", "wayland-orlenta-test", 1);
        setenv("XDG_SESSION_TYPE", "wayland", 1);
        unsetenv("QT_QPA_PLATFORM");
        runProgramForTest(directory.path().string(), driver);
      },
      ::testing::ExitedWithCode(0), "platform xcb\n(.*\n)*environment as it was");
}

}  // namespace
}  // namespace orlenta
