#pragma once
// UTF-8 texts taken apart by characters and code points, and code points
// written back as UTF-8: the one decoder of the program and its tools.

#include <string>
#include <string_view>
#include <vector>

namespace orlenta {

// Bytes in the UTF-8 character that starts with lead; 1 for a stray byte.
// Inline: the full-text look-up steps through every character of the texts.
inline std::size_t utf8CharacterLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Each character as its own view into text (a stray byte as one character).
std::vector<std::string_view> utf8CharactersOf(std::string_view text);

// The code points of the text; a stray or cut-off byte gives U+FFFD.
std::u32string codePointsOf(std::string_view text);

// The UTF-8 bytes of code points.
std::string utf8Of(std::u32string_view codePoints);

}  // namespace orlenta
