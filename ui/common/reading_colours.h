#pragma once
// The colours a reading is marked in, on screen and on paper alike: the
// passages the rule asks to read (the principal one strongest), the rule's
// sentence, and the commentaries' notes.

#include <QColor>

namespace orlenta {

inline constexpr QRgb kMarkedPassageColour = 0xfff3c4;
inline constexpr QRgb kPrincipalPassageColour = 0xffd966;
inline constexpr QRgb kSentenceColour = 0xeef3fb;
inline constexpr QRgb kNoteColour = 0x6b6b6b;

}  // namespace orlenta
