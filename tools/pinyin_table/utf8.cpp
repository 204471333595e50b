/*
 * Converts between UTF-8 bytes and code points. decodeUtf8 learns each sequence's length from its
 * lead byte and folds in six bits per following byte; encodeUtf8 does the reverse, choosing the
 * byte count by code-point range.
 */
#include "tools/pinyin_table/utf8.h"

namespace orlenta::tools {

std::u32string decodeUtf8(const std::string& text) {
  std::u32string decoded;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The mask 0x7F >> length keeps the lead byte's payload bits (0x1F, 0x0F or 0x07). For 水, the
    // bytes E6 B0 B4 give 6, then 0x1B0, then 0x6C34.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    // A sequence cut off by the end of the text keeps the bits read so far; at then passes the
    // end, which ends the loop.
    for (int i = 1; i < length && at + i < text.size(); ++i) {
      value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    }
    decoded.push_back(value);
    at += length;
  }
  return decoded;
}

std::string encodeUtf8(const std::u32string& text) {
  std::string encoded;
  for (const char32_t c : text) {
    // Below 0x80 is one byte, below 0x800 two, below 0x10000 three, else four; 0x6C34 becomes E6
    // B0 B4.
    if (c < 0x80) {
      encoded += static_cast<char>(c);
    } else if (c < 0x800) {
      encoded += static_cast<char>(0xC0 | (c >> 6));
      encoded += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      encoded += static_cast<char>(0xE0 | (c >> 12));
      encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      encoded += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      encoded += static_cast<char>(0xF0 | (c >> 18));
      encoded += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      encoded += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      encoded += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return encoded;
}

}  // namespace orlenta::tools
