#pragma once
// One hexagram as a value: its six lines and which of them move, bottom line
// first. The texts it travels in are read and written only here, at the
// edges: the database's code ("101010", "1" yang, position 1 first), the
// code number the match list carries (the code read as a decimal number),
// and a cast's six throws ("789678": 6 old yin and 9 old yang move, 7 young
// yang, 8 young yin).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/trigram.h"

namespace orlenta {

// Six flags, index 0 = position 1 (bottom).
using SixLines = std::array<bool, 6>;
// Moving-line flags, index 0 = position 1 (bottom).
using MovingLines = SixLines;

struct Hexagram {
  SixLines yang{};
  MovingLines moving{};

  friend bool operator==(const Hexagram&, const Hexagram&) = default;

  // Each derivation gives a hexagram at rest (no line moving).
  Hexagram atRest() const;    // the 本卦 of a cast
  Hexagram changed() const;   // 变卦: the moving lines inverted
  Hexagram reversed() const;  // 综卦: upside down
  Hexagram inverted() const;  // 错卦: every line inverted
  Hexagram nuclear() const;   // 互卦: lines 2-4 below lines 3-5

  Trigram lower() const;  // lines 1-3
  Trigram upper() const;  // lines 4-6

  int movingCount() const;
  bool hasMovingLine() const { return movingCount() > 0; }
  bool allYang() const;  // 乾
  bool allYin() const;   // 坤
};

// The hexagram at rest with these trigrams.
Hexagram hexagramOf(const Trigram& lower, const Trigram& upper);

// Exactly six "0"/"1" characters; null for any other text.
std::optional<Hexagram> hexagramFromCode(std::string_view code);
// Six "0"/"1" characters, position 1 first; moving lines are not written.
std::string codeOf(const Hexagram& hexagram);

// The code of a code number is its decimal text "0"-filled to six characters;
// null when that is no code.
std::optional<Hexagram> hexagramFromCodeNumber(std::int64_t codeNumber);
std::int64_t codeNumberOf(const Hexagram& hexagram);

// Exactly six ASCII digits 6..9; null for any other text.
std::optional<Hexagram> hexagramFromThrows(std::string_view digits);
// The six throws, bottom line first ("789678").
std::string throwsOf(const Hexagram& hexagram);

}  // namespace orlenta
