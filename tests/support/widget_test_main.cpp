// GoogleTest over real Qt widgets: one QApplication for the whole run, set up
// the way the program sets it up (Qt WebEngine prepared, 宋体 substituted,
// Qt's own texts in Chinese).
// Run outside ctest (test discovery, by hand), the widgets go offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>
#include <QTranslator>

#include "platform/fonts.h"
#include "platform/qt_setup.h"
#include "platform/qt_texts.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const auto application = orlenta::makeApplication(argc, argv);
  // Whatever a test saves goes to Qt's test locations, never the user's.
  QStandardPaths::setTestModeEnabled(true);
  orlenta::registerFontSubstitutions();
  QTranslator qtTexts;
  orlenta::installQtChineseTexts(qtTexts);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
