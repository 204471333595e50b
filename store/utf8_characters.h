#pragma once
// A UTF-8 text taken apart by characters, for the look-ups that compare
// character by character.

#include <string>
#include <string_view>
#include <vector>

namespace orlenta {

// Bytes in the UTF-8 character that starts with lead; 1 for a stray byte.
std::size_t utf8CharacterLength(unsigned char lead);

// Each character as its own view into text (a stray byte as one character).
std::vector<std::string_view> utf8CharactersOf(std::string_view text);

// The code points of the text; a stray or cut-off byte gives U+FFFD.
std::u32string codePointsOf(std::string_view text);

}  // namespace orlenta
