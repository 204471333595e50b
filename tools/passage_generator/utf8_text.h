#pragma once
// Punctuation and blanks, for the character-level work on the base text
// (its code points as text/utf8.h gives them).
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace orlenta::texts {

// Full-width and ASCII punctuation, quotation and title marks: everything the
// texts carry that is not a character of the text itself.
bool isPunctuation(char32_t c);
std::u32string withoutPunctuation(std::u32string_view text);

// Removes leading and trailing white space (ASCII and the ideographic space).
std::u32string trimmed(std::u32string_view text);

}  // namespace orlenta::texts
