/*
 * Converts hexagram values to and from their three text forms and derives related hexagrams. Every
 * derivation builds a new SixLines and passes it through atRestWith, which clears the moving
 * flags. Because of that, moving lines come only from hexagramFromThrows or from direct
 * construction. Codes and throws share one order: character 0 is the bottom line, index 0.
 */
#include "model/hexagram.h"

#include <algorithm>

namespace orlenta {

namespace {

Trigram trigramFrom(const SixLines& yang, std::size_t lowest) {
  return trigramOfLines({yang[lowest], yang[lowest + 1], yang[lowest + 2]});
}

Hexagram atRestWith(const SixLines& yang) { return Hexagram{yang, {}}; }

}  // namespace

Hexagram Hexagram::atRest() const { return atRestWith(yang); }

Hexagram Hexagram::changed() const {
  SixLines lines = yang;
  // A line flips exactly where it moves, since yang != moving is an exclusive or: a 9 (yang,
  // moving) becomes yin and a 6 becomes yang.
  for (std::size_t i = 0; i < 6; ++i) lines[i] = yang[i] != moving[i];
  return atRestWith(lines);
}

Hexagram Hexagram::reversed() const {
  SixLines lines = yang;
  // Reversing the array puts position 6 at index 0, which turns the hexagram upside down.
  std::reverse(lines.begin(), lines.end());
  return atRestWith(lines);
}

Hexagram Hexagram::inverted() const {
  SixLines lines = yang;
  for (bool& line : lines) line = !line;
  return atRestWith(lines);
}

// Example: 101101 (bottom first) takes indexes 1, 2, 3 and then 2, 3, 4, giving 011 below 110,
// that is 011110.
Hexagram Hexagram::nuclear() const { return atRestWith({yang[1], yang[2], yang[3], yang[2], yang[3], yang[4]}); }

Trigram Hexagram::lower() const { return trigramFrom(yang, 0); }

Trigram Hexagram::upper() const { return trigramFrom(yang, 3); }

int Hexagram::movingCount() const { return static_cast<int>(std::count(moving.begin(), moving.end(), true)); }

bool Hexagram::allYang() const {
  return std::all_of(yang.begin(), yang.end(), [](bool line) { return line; });
}

bool Hexagram::allYin() const {
  return std::none_of(yang.begin(), yang.end(), [](bool line) { return line; });
}

Hexagram hexagramOf(const Trigram& lower, const Trigram& upper) {
  return atRestWith({lower.yang[0], lower.yang[1], lower.yang[2], upper.yang[0], upper.yang[1], upper.yang[2]});
}

std::optional<Hexagram> hexagramFromCode(std::string_view code) {
  if (code.size() != 6) return std::nullopt;
  Hexagram hexagram;
  for (std::size_t i = 0; i < 6; ++i) {
    // Any character other than '0' or '1' rejects the whole code.
    if (code[i] != '0' && code[i] != '1') return std::nullopt;
    hexagram.yang[i] = code[i] == '1';
  }
  return hexagram;
}

std::string codeOf(const Hexagram& hexagram) {
  std::string code;
  for (const bool yang : hexagram.yang) code += yang ? '1' : '0';
  return code;
}

std::optional<Hexagram> hexagramFromCodeNumber(std::int64_t codeNumber) {
  // The range check keeps the text at most six characters, so 6 - code.size() cannot wrap.
  // Example: 10101 becomes "010101"; 2 becomes "000002", which hexagramFromCode then rejects.
  if (codeNumber < 0 || codeNumber > 111111) return std::nullopt;
  std::string code = std::to_string(codeNumber);
  code.insert(0, 6 - code.size(), '0');
  return hexagramFromCode(code);
}

std::int64_t codeNumberOf(const Hexagram& hexagram) {
  std::int64_t number = 0;
  // The lines are read as decimal digits with position 1 most significant, so bottom-first 010101
  // gives 10101, which hexagramFromCodeNumber turns back.
  for (const bool yang : hexagram.yang) number = number * 10 + (yang ? 1 : 0);
  return number;
}

std::optional<Hexagram> hexagramFromThrows(std::string_view digits) {
  if (digits.size() != 6) return std::nullopt;
  Hexagram hexagram;
  for (std::size_t i = 0; i < 6; ++i) {
    const char digit = digits[i];
    if (digit < '6' || digit > '9') return std::nullopt;
    // 7 and 9 are yang and 6 and 9 move, so 9 sets both flags and 8 sets neither.
    hexagram.yang[i] = digit == '7' || digit == '9';
    hexagram.moving[i] = digit == '6' || digit == '9';
  }
  return hexagram;
}

std::string throwsOf(const Hexagram& hexagram) {
  std::string digits;
  for (std::size_t i = 0; i < 6; ++i) {
    const bool yang = hexagram.yang[i];
    // This is the inverse of hexagramFromThrows: the two flags pick one of the four digits.
    if (hexagram.moving[i]) digits += yang ? '9' : '6';
    else digits += yang ? '7' : '8';
  }
  return digits;
}

}  // namespace orlenta
