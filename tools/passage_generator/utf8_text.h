#pragma once
// UTF-8 <-> code points, for the character-level work on the base text.
#include <string>
#include <string_view>

namespace orlenta::texts {

std::u32string toCodePoints(std::string_view utf8);
std::string toUtf8(std::u32string_view codePoints);

// Full-width and ASCII punctuation, quotation and title marks: everything the
// texts carry that is not a character of the text itself.
bool isPunctuation(char32_t c);
std::u32string withoutPunctuation(std::u32string_view text);

// Removes leading and trailing white space (ASCII and the ideographic space).
std::u32string trimmed(std::u32string_view text);

}  // namespace orlenta::texts
