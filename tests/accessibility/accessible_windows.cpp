// Every window of the program, open on an Xvfb of its own with the AT-SPI
// bridge on, for a screen-reader client to read (accessibility_tree_test.py).
// Prints "ready" once the windows are shown; ends when stdin closes.
#include <unistd.h>
#include <QApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTranslator>
#include <cstdio>

#include "platform/fonts.h"
#include "platform/qt_setup.h"
#include "platform/qt_texts.h"
#include "tests/accessibility/program_windows.h"
#include "tests/support/xvfb_display.h"
#include "ui/accessibility/figure_accessible.h"

int main(int argc, char* argv[]) {
  orlenta::test::XvfbDisplay xvfb;
  if (!xvfb.start()) {
    std::fputs("Xvfb did not start\n", stderr);
    return 2;
  }
  qputenv("DISPLAY", xvfb.name().c_str());
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  const auto application = orlenta::makeApplication(argc, argv);
  QStandardPaths::setTestModeEnabled(true);
  orlenta::registerFontSubstitutions();
  QTranslator qtTexts;
  orlenta::installQtChineseTexts(qtTexts);
  orlenta::installAccessibleInterfaces();

  orlenta::test::ProgramWindows program;
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&input] {
    char buffer[64];
    if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) {
      input.setEnabled(false);
      QApplication::quit();
    }
  });
  std::puts("ready");
  std::fflush(stdout);
  return application->exec();
}
