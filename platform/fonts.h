#pragma once
// Fonts named in the window layouts that Linux lacks resolve to close stand-ins.

namespace orlenta {

// "宋体" resolves to "Noto Serif CJK SC". Call once after the application object exists.
void registerFontSubstitutions();

}  // namespace orlenta
