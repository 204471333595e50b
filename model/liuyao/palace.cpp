/*
 * Finds a hexagram's palace by search. For each of the eight trigrams and each of the eight stage
 * rules, it flips the rule's lines in the pure hexagram and compares the result with the hexagram
 * at rest. The first match gives the palace and stage, takes 世 from the rule and puts 应 three
 * lines away. stageName supplies the labels.
 */
#include "model/liuyao/palace.h"

#include <array>
#include <initializer_list>

namespace orlenta {

namespace {

struct StageRule {
  PalaceStage stage;
  std::initializer_list<int> changedLines;  // from the pure hexagram, 1..6
  int shi;
};

const std::array<StageRule, 8> kStageRules = {{
    {PalaceStage::Pure, {}, 6},
    {PalaceStage::First, {1}, 1},
    {PalaceStage::Second, {1, 2}, 2},
    {PalaceStage::Third, {1, 2, 3}, 3},
    {PalaceStage::Fourth, {1, 2, 3, 4}, 4},
    {PalaceStage::Fifth, {1, 2, 3, 4, 5}, 5},
    {PalaceStage::Wandering, {1, 2, 3, 5}, 4},
    {PalaceStage::Returning, {5}, 3},
}};

}  // namespace

Hexagram pureHexagramOf(const Trigram& palace) { return hexagramOf(palace, palace); }

PalacePlace palaceOf(const Hexagram& hexagram) {
  const Hexagram atRest = hexagram.atRest();
  for (const Trigram& palace : kTrigrams) {
    for (const StageRule& rule : kStageRules) {
      Hexagram candidate = pureHexagramOf(palace);
      for (int line : rule.changedLines) {
        auto& flag = candidate.yang[static_cast<std::size_t>(line - 1)];
        flag = !flag;
      }
      // 应 is three lines from 世 within the six lines: 世 at 4 gives 应 at 1, and 世 at 2 gives 应 at
      // 5.
      if (candidate == atRest) return {palace, rule.stage, rule.shi, rule.shi > 3 ? rule.shi - 3 : rule.shi + 3};
    }
  }
  return {};  // unreachable: the 64 stages cover every hexagram
}

std::string stageName(PalaceStage stage) {
  switch (stage) {
    case PalaceStage::Pure: return "本宫";
    case PalaceStage::First: return "一世";
    case PalaceStage::Second: return "二世";
    case PalaceStage::Third: return "三世";
    case PalaceStage::Fourth: return "四世";
    case PalaceStage::Fifth: return "五世";
    case PalaceStage::Wandering: return "游魂";
    case PalaceStage::Returning: return "归魂";
  }
  // Reached only for a value outside the enum, and yields an empty string.
  return {};
}

}  // namespace orlenta
