// The main window holds a Qt WebEngine view: Qt is prepared for it before the
// application object exists. Without a platform chosen (test discovery at
// build time) the tests run offscreen.
#include <gtest/gtest.h>

#include <QApplication>

#include "fonts.h"
#include "qt_setup.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  orlenta::prepareQtBeforeApplication();
  QApplication app(argc, argv);
  orlenta::registerFontSubstitutions();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
