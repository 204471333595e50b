/*
 * Splits UTF-8 bytes into one view per character by the lead byte's length, decodes those views
 * into code points, and encodes code points back into UTF-8. codePointsOf is built on
 * utf8CharactersOf, so both use the same rule for where a character ends.
 */
#include "text/utf8.h"

#include <algorithm>

namespace orlenta {

std::vector<std::string_view> utf8CharactersOf(std::string_view text) {
  std::vector<std::string_view> characters;
  for (std::size_t at = 0; at < text.size();) {
    // The clamp keeps a lead byte near the end from reaching past the text. A three-byte lead with
    // only one byte left gives a one-byte view, which codePointsOf turns into U+FFFD.
    const std::size_t length = std::min(utf8CharacterLength(static_cast<unsigned char>(text[at])), text.size() - at);
    characters.push_back(text.substr(at, length));
    at += length;
  }
  return characters;
}

std::u32string codePointsOf(std::string_view text) {
  std::u32string points;
  for (const std::string_view character : utf8CharactersOf(text)) {
    const auto lead = static_cast<unsigned char>(character[0]);
    const std::size_t length = utf8CharacterLength(lead);
    if (length == 1) {
      points.push_back(lead < 0x80 ? lead : U'\uFFFD');
      continue;
    }
    if (character.size() < length) {
      points.push_back(U'\uFFFD');
      continue;
    }
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. For
    // C3 A9, 0xC3 & 0x1F = 3, and (3 << 6) | 0x29 = 0xE9.
    char32_t value = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
      value = (value << 6) | (static_cast<unsigned char>(character[i]) & 0x3F);
    }
    points.push_back(value);
  }
  return points;
}

std::string utf8Of(std::u32string_view codePoints) {
  std::string out;
  // Three bytes are enough for any code point below U+10000, so such text never regrows the
  // string.
  out.reserve(codePoints.size() * 3);
  for (const char32_t c : codePoints) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace orlenta
