/*
 * Loads Qt's Simplified Chinese base translations and installs them only when the file was found
 * and loaded.
 */
#include "platform/qt_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace orlenta {

void installQtChineseTexts(QTranslator& translator) {
  if (translator.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&translator);
}

}  // namespace orlenta
