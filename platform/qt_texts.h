#pragma once
// Qt's own texts (standard buttons such as OK, the edit boxes' context menus)
// in Simplified Chinese, like the rest of the program, whatever the user's
// locale.

class QTranslator;

namespace orlenta {

// Loads Qt's qtbase_zh_CN translations from Qt's translations directory into
// `translator` and installs it; `translator` must outlive its use. Without
// the file (Debian package qt6-translations-l10n) Qt's texts stay English.
// Call once after the application object exists.
void installQtChineseTexts(QTranslator& translator);

}  // namespace orlenta
