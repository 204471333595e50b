// GoogleTest over real widgets with Qt's AT-SPI bridge on: an Xvfb of the
// run's own, the xcb platform, and the session's accessibility bus (run in
// a private D-Bus session whose bus is already started). The tests start
// once the bridge is active, as it is while a screen reader listens.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <cstdio>

#include "platform/qt_setup.h"
#include "tests/support/xvfb_display.h"

int main(int argc, char* argv[]) {
  orlenta::test::XvfbDisplay xvfb;
  if (!xvfb.start()) {
    std::fputs("Xvfb (Debian package xvfb) did not start\n", stderr);
    return 1;
  }
  qputenv("DISPLAY", xvfb.name().c_str());
  qputenv("QT_QPA_PLATFORM", "xcb");
  qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  const auto application = orlenta::makeApplication(argc, argv);
  // The bridge connects to the accessibility bus in the background.
  const QDeadlineTimer deadline(30000);
  while (!QAccessible::isActive() && !deadline.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 50);
  if (!QAccessible::isActive()) {
    std::fputs("Qt's AT-SPI bridge did not come on (no accessibility bus?)\n", stderr);
    return 1;
  }
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
