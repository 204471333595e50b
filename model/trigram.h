#pragma once
// The eight trigrams as one table in 先天 order (乾 1, 兑 2, 离 3, 震 4, 巽 5,
// 坎 6, 艮 7, 坤 8): name, nature, lines and phase. A palace of the eight
// palaces has the phase of its trigram.

#include <array>
#include <optional>
#include <string_view>

#include "model/five_phases.h"

namespace orlenta {

// Three lines, bottom line first: yang true.
using TrigramLines = std::array<bool, 3>;

struct Trigram {
  int number = 0;           // 先天 number 1..8
  std::string_view name;    // "乾"
  std::string_view nature;  // "天"
  TrigramLines yang{};
  Phase phase = Phase::Metal;

  friend bool operator==(const Trigram&, const Trigram&) = default;
};

// In 先天 order, number 1 first.
inline constexpr std::array<Trigram, 8> kTrigrams = {{
    {1, "乾", "天", {true, true, true}, Phase::Metal},
    {2, "兑", "泽", {true, true, false}, Phase::Metal},
    {3, "离", "火", {true, false, true}, Phase::Fire},
    {4, "震", "雷", {true, false, false}, Phase::Wood},
    {5, "巽", "风", {false, true, true}, Phase::Wood},
    {6, "坎", "水", {false, true, false}, Phase::Water},
    {7, "艮", "山", {false, false, true}, Phase::Earth},
    {8, "坤", "地", {false, false, false}, Phase::Earth},
}};

// The trigram of 先天 number 1..8; null outside.
std::optional<Trigram> trigramOfNumber(int number);

// The trigram of three lines, bottom first.
Trigram trigramOfLines(const TrigramLines& yang);

// The trigram of its name ("乾"); null for any other text.
std::optional<Trigram> trigramOfName(std::string_view name);

}  // namespace orlenta
