#include "model/plum_blossom/trigram.h"

namespace orlenta {

namespace {

struct TrigramRow {
  const char* name;
  const char* nature;
  std::array<bool, 3> yang;
  Phase phase;
};

// In 先天 order, number 1 first.
const std::array<TrigramRow, 8> kTrigrams = {{
    {"乾", "天", {true, true, true}, Phase::Metal},
    {"兑", "泽", {true, true, false}, Phase::Metal},
    {"离", "火", {true, false, true}, Phase::Fire},
    {"震", "雷", {true, false, false}, Phase::Wood},
    {"巽", "风", {false, true, true}, Phase::Wood},
    {"坎", "水", {false, true, false}, Phase::Water},
    {"艮", "山", {false, false, true}, Phase::Earth},
    {"坤", "地", {false, false, false}, Phase::Earth},
}};

// Each phase generates the next: 木 火 土 金 水 木.
int generatingOrder(Phase phase) {
  switch (phase) {
    case Phase::Wood: return 0;
    case Phase::Fire: return 1;
    case Phase::Earth: return 2;
    case Phase::Metal: return 3;
    case Phase::Water: return 4;
  }
  return 0;
}

}  // namespace

std::optional<Trigram> trigramOfNumber(int number) {
  if (number < 1 || number > 8) return std::nullopt;
  const TrigramRow& row = kTrigrams[static_cast<std::size_t>(number - 1)];
  return Trigram{number, row.name, row.nature, row.yang, row.phase};
}

Trigram trigramOfLines(const std::array<bool, 3>& yang) {
  for (int number = 1; number <= 8; ++number) {
    if (kTrigrams[static_cast<std::size_t>(number - 1)].yang == yang) return *trigramOfNumber(number);
  }
  return *trigramOfNumber(8);  // unreachable: the eight cover every three lines
}

std::string phaseName(Phase phase) {
  switch (phase) {
    case Phase::Metal: return "金";
    case Phase::Wood: return "木";
    case Phase::Water: return "水";
    case Phase::Fire: return "火";
    case Phase::Earth: return "土";
  }
  return {};
}

bool generates(Phase from, Phase to) { return (generatingOrder(from) + 1) % 5 == generatingOrder(to); }

// A phase overcomes the one two steps on in the generating order.
bool overcomes(Phase from, Phase to) { return (generatingOrder(from) + 2) % 5 == generatingOrder(to); }

}  // namespace orlenta
