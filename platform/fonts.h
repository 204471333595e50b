#pragma once
// Fonts named in the window layouts that Linux lacks resolve to close stand-ins.

#include <QFont>

namespace orlenta {

// "宋体" resolves to "Noto Serif CJK SC". Call once after the application object exists.
void registerFontSubstitutions();

// 宋体 at a character height in pixels, as the layouts give it (.ui files
// only know point sizes).
QFont songTiFont(int pixelSize, bool bold = false);

}  // namespace orlenta
