// GoogleTest over real widgets: one QApplication for the whole run, with the
// font substitutions the program registers at start. Run outside ctest (test
// discovery, by hand), the widgets still go to the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "fonts.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  orlenta::registerFontSubstitutions();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
