#include "bench/window_rounds/rounds.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace orlenta::bench {
namespace {

constexpr int kSettleMs = 10;  // lets the window system's expose and paint arrive
constexpr int kWindowWaitMs = 5000;

long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Keys go to the active window, as from the keyboard; a window that does not
// become active shows as a round that fails at its next key.
void activate(QWidget* window) {
  window->activateWindow();
  static_cast<void>(QTest::qWaitForWindowActive(window, 1000));
}

// Waits until `find` returns a shown, exposed window; nullptr after the wait.
QWidget* awaitWindow(const std::function<QWidget*()>& find) {
  QWidget* window = nullptr;
  if (!QTest::qWaitFor([&] { return (window = find()) && window->isVisible(); }, kWindowWaitMs)) return nullptr;
  if (!QTest::qWaitForWindowExposed(window, kWindowWaitMs)) return nullptr;
  activate(window);
  QTest::qWait(kSettleMs);
  return window;
}

bool awaitGone(const std::function<QWidget*()>& find) {
  const bool gone = QTest::qWaitFor([&] { return find() == nullptr; }, kWindowWaitMs);
  QTest::qWait(kSettleMs);
  return gone;
}

// Where a key typed in `window` arrives: its focused control, else the window.
QWidget* keyTarget(QWidget* window) {
  QWidget* focused = QApplication::focusWidget();
  return focused && focused->window() == window ? focused : window;
}

bool fail(int round, const char* what) {
  std::fprintf(stderr, "round %d: %s\n", round, what);
  return false;
}

}  // namespace

bool runRounds(const RoundWindows& windows) {
  const int rounds = kReportedRounds.back();
  for (int round = 1; round <= rounds; ++round) {
    windows.searchBox->activateWindow();
    windows.searchBox->setFocus(Qt::OtherFocusReason);
    windows.searchBox->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("乾"));
    QApplication::sendEvent(windows.searchBox, &commit);
    QTest::keyClick(windows.searchBox, Qt::Key_Return);
    QWidget* hexagram = awaitWindow(windows.hexagramWindow);
    if (!hexagram) return fail(round, "no hexagram window after Enter");

    QTest::keyClick(keyTarget(hexagram), Qt::Key_J, Qt::ControlModifier);
    QWidget* reader = awaitWindow(windows.reader);
    if (!reader) return fail(round, "no reader after Ctrl+J");

    QTest::keyClick(keyTarget(reader), Qt::Key_Escape);
    if (!awaitGone(windows.reader)) return fail(round, "the reader stayed after Esc");
    hexagram = windows.hexagramWindow();
    if (!hexagram) return fail(round, "the hexagram window went with the reader");
    activate(hexagram);
    QTest::keyClick(keyTarget(hexagram), Qt::Key_Escape);
    if (!awaitGone(windows.hexagramWindow)) return fail(round, "the hexagram window stayed after Esc");

    if (std::find(kReportedRounds.begin(), kReportedRounds.end(), round) != kReportedRounds.end()) {
      std::printf("round %d rss %ld\n", round, residentKiB());
      std::fflush(stdout);
    }
  }
  return true;
}

}  // namespace orlenta::bench
