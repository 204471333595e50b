#pragma once
// The eight trigrams by their 先天 numbers (乾 1, 兑 2, 离 3, 震 4, 巽 5,
// 坎 6, 艮 7, 坤 8), their lines and their five phases, and how two phases
// stand to each other.

#include <array>
#include <optional>
#include <string>

namespace orlenta {

enum class Phase { Metal, Wood, Water, Fire, Earth };

struct Trigram {
  int number = 0;              // 先天 number 1..8
  std::string name;            // "乾"
  std::string nature;          // "天"
  std::array<bool, 3> yang{};  // bottom line first
  Phase phase = Phase::Metal;
};

// The trigram of 先天 number 1..8; null outside.
std::optional<Trigram> trigramOfNumber(int number);

// The trigram of three lines, bottom first.
Trigram trigramOfLines(const std::array<bool, 3>& yang);

// "金", "木", "水", "火", "土".
std::string phaseName(Phase phase);

// 木生火, 火生土, 土生金, 金生水, 水生木.
bool generates(Phase from, Phase to);
// 木克土, 土克水, 水克火, 火克金, 金克木.
bool overcomes(Phase from, Phase to);

}  // namespace orlenta
