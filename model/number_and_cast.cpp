#include "model/number_and_cast.h"

#include <algorithm>

namespace orlenta {

namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr std::string_view kOrdinalPrefix = "第";

// Length in bytes of the blank that starts the text, 0 when it starts otherwise.
std::size_t blankAt(std::string_view text) {
  if (text.empty()) return 0;
  if (text.front() == ' ' || text.front() == '\t') return 1;
  return text.starts_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}

std::size_t blankEndingAt(std::string_view text) {
  if (text.empty()) return 0;
  if (text.back() == ' ' || text.back() == '\t') return 1;
  return text.ends_with(kIdeographicSpace) ? kIdeographicSpace.size() : 0;
}

std::string_view withoutSurroundingBlanks(std::string_view text) {
  while (const std::size_t blank = blankAt(text)) text.remove_prefix(blank);
  while (const std::size_t blank = blankEndingAt(text)) text.remove_suffix(blank);
  return text;
}

// The digit that starts the text, ASCII or full-width, and its length in bytes.
struct Digit {
  int value = 0;
  std::size_t size = 0;
};

std::optional<Digit> digitAt(std::string_view text) {
  if (!text.empty() && text[0] >= '0' && text[0] <= '9') return Digit{text[0] - '0', 1};
  // U+FF10..U+FF19: EF BC 90..99.
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBC) {
    const auto last = static_cast<unsigned char>(text[2]);
    if (last >= 0x90 && last <= 0x99) return Digit{last - 0x90, 3};
  }
  return std::nullopt;
}

}  // namespace

std::optional<int> hexagramNumberIn(std::string_view searchText) {
  std::string_view text = withoutSurroundingBlanks(searchText);
  if (text.starts_with(kOrdinalPrefix)) text.remove_prefix(kOrdinalPrefix.size());
  int number = 0;
  int digits = 0;
  while (!text.empty()) {
    const std::optional<Digit> digit = digitAt(text);
    if (!digit || ++digits > 2) return std::nullopt;
    if (digits == 1 && digit->value == 0) return std::nullopt;  // no leading zero
    number = number * 10 + digit->value;
    text.remove_prefix(digit->size);
  }
  if (digits == 0 || number > 64) return std::nullopt;
  return number;
}

bool hasMovingLine(const MovingLines& moving) {
  return std::find(moving.begin(), moving.end(), true) != moving.end();
}

std::optional<CoinCast> coinCastIn(std::string_view searchText) {
  std::string_view text = withoutSurroundingBlanks(searchText);
  CoinCast cast;
  for (std::size_t line = 0; line < 6; ++line) {
    const std::optional<Digit> digit = digitAt(text);
    if (!digit || digit->value < 6) return std::nullopt;  // 0..5 are no throw
    const int throwValue = digit->value;
    cast.digits += static_cast<char>('0' + throwValue);
    const bool yang = throwValue == 7 || throwValue == 9;
    cast.moving[line] = throwValue == 6 || throwValue == 9;
    cast.benCode += yang ? '1' : '0';
    cast.bianCode += (yang != cast.moving[line]) ? '1' : '0';
    text.remove_prefix(digit->size);
  }
  // Whatever follows a blank is the reader's own note (or the cast's names).
  if (!text.empty() && blankAt(text) == 0) return std::nullopt;
  return cast;
}

std::string castItemText(const CoinCast& cast, std::string_view benName,
                         std::string_view bianName) {
  std::string text = cast.digits + " ";
  text += benName;
  if (hasMovingLine(cast.moving)) {
    text += "之";
    text += bianName;
  }
  return text;
}

}  // namespace orlenta
