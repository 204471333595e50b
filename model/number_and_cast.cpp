/*
 * Reads a hexagram number or a six-throw cast out of search text. Both readers first fold
 * full-width forms to ASCII and trim blanks, then parse strictly and return null if anything is
 * left over. coinCastOf and castItemText work the other way: they build a cast from a 本卦 code and
 * its moving flags, and write the match-list text that coinCastIn reads back.
 */
#include "model/number_and_cast.h"

#include <algorithm>

namespace orlenta {

namespace {

constexpr std::string_view kOrdinalPrefix = "第";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The folded text without the blanks around it.
std::string_view withoutSurroundingBlanks(std::string_view text) {
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string fullWidthToAscii(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // A three-byte sequence is decoded only when all three bytes are present. Every other byte,
  // including the lead bytes of other characters, is copied one at a time.
  for (std::size_t i = 0; i < text.size();) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (i + 2 < text.size()) {
      const auto b1 = static_cast<unsigned char>(text[i + 1]);
      const auto b2 = static_cast<unsigned char>(text[i + 2]);
      // U+FF01..U+FF3F: EF BC 81..BF; U+FF40..U+FF5E: EF BD 80..9E.
      if (b0 == 0xEF && b1 == 0xBC && b2 >= 0x81 && b2 <= 0xBF) {
        // "２" is EF BC 92, which gives 0x92 − 0x81 + 0x21 = 0x32, the ASCII '2'.
        out.push_back(static_cast<char>(b2 - 0x81 + 0x21));
        i += 3;
        continue;
      }
      if (b0 == 0xEF && b1 == 0xBD && b2 >= 0x80 && b2 <= 0x9E) {
        // The second block starts at 0x60, so EF BD 80 (U+FF40) becomes '`'.
        out.push_back(static_cast<char>(b2 - 0x80 + 0x60));
        i += 3;
        continue;
      }
      if (b0 == 0xE3 && b1 == 0x80 && b2 == 0x80) {  // U+3000
        out.push_back(' ');
        i += 3;
        continue;
      }
    }
    out.push_back(text[i]);
    ++i;
  }
  return out;
}

std::optional<int> hexagramNumberIn(std::string_view searchText) {
  // The folded string must outlive the view taken of it, so it is kept as a named local.
  const std::string folded = fullWidthToAscii(searchText);
  std::string_view text = withoutSurroundingBlanks(folded);
  // 第 is stripped only once and only at the very start. A blank between 第 and the digits therefore
  // makes no number.
  if (text.starts_with(kOrdinalPrefix)) text.remove_prefix(kOrdinalPrefix.size());
  int number = 0;
  int digits = 0;
  for (const char c : text) {
    // A third digit returns null before it is added, so "100" fails, and so does any non-digit, as
    // in "24a".
    if (!isDigit(c) || ++digits > 2) return std::nullopt;
    if (digits == 1 && c == '0') return std::nullopt;  // no leading zero
    number = number * 10 + (c - '0');
  }
  // Empty text, or 第 alone, has no digits. Because a leading zero is refused, the accepted range
  // is 1..64: "６５" reads as 65 and gives null.
  if (digits == 0 || number > 64) return std::nullopt;
  return number;
}

bool hasMovingLine(const MovingLines& moving) { return std::find(moving.begin(), moving.end(), true) != moving.end(); }

std::optional<CoinCast> coinCastIn(std::string_view searchText) {
  const std::string folded = fullWidthToAscii(searchText);
  std::string_view text = withoutSurroundingBlanks(folded);
  // The text must hold at least the six throw characters.
  if (text.size() < 6) return std::nullopt;
  const std::optional<Hexagram> hexagram = hexagramFromThrows(text.substr(0, 6));
  if (!hexagram) return std::nullopt;  // 0..5 are no throw
  // Whatever follows a blank is the reader's own note (or the cast's names).
  text.remove_prefix(6);
  // The throws must either end the text or be followed by a blank, so "7896781" is no cast but
  // "789678 note" is.
  if (!text.empty() && !isBlank(text.front())) return std::nullopt;
  return CoinCast{*hexagram};
}

std::optional<CoinCast> coinCastOf(std::string_view benCode, const MovingLines& moving) {
  std::optional<Hexagram> ben = hexagramFromCode(benCode);
  if (!ben) return std::nullopt;
  // The given moving flags replace whatever the code left in the hexagram.
  ben->moving = moving;
  return CoinCast{*ben};
}

std::string castItemText(const CoinCast& cast, std::string_view benName, std::string_view bianName) {
  std::string text = cast.digits() + " ";
  text += benName;
  // With no moving line, the text is only the digits and the 本卦 name, and no 变卦 name is added.
  if (cast.hexagram.hasMovingLine()) {
    text += "之";
    text += bianName;
  }
  return text;
}

}  // namespace orlenta
