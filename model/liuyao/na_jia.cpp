#include "model/liuyao/na_jia.h"

namespace orlenta {

namespace {

// Each trigram's six branches run from its first in steps of two: forward
// for 乾 and the yang trigrams (震 坎 艮), backward for 坤 and the yin ones
// (巽 离 兑). 乾 and 坤 take a second stem for the outer trigram.
struct NaJiaRule {
  int innerStem;
  int outerStem;
  int firstBranch;
  bool forward;
};

NaJiaRule ruleOf(const Trigram& trigram) {
  switch (trigram.number) {
    case 1: return {0, 8, 0, true};    // 乾 甲/壬, 子
    case 2: return {3, 3, 5, false};   // 兑 丁, 巳
    case 3: return {5, 5, 3, false};   // 离 己, 卯
    case 4: return {6, 6, 0, true};    // 震 庚, 子
    case 5: return {7, 7, 1, false};   // 巽 辛, 丑
    case 6: return {4, 4, 2, true};    // 坎 戊, 寅
    case 7: return {2, 2, 4, true};    // 艮 丙, 辰
    default: return {1, 9, 7, false};  // 坤 乙/癸, 未
  }
}

}  // namespace

StemBranch naJiaOfTrigramLine(const Trigram& trigram, bool outer, int line) {
  const NaJiaRule rule = ruleOf(trigram);
  const int step = (outer ? 3 : 0) + line - 1;
  const int branch = rule.firstBranch + (rule.forward ? 2 : -2) * step;
  return {outer ? rule.outerStem : rule.innerStem, ((branch % 12) + 12) % 12};
}

std::array<StemBranch, 6> naJiaOf(const Hexagram& hexagram) {
  std::array<StemBranch, 6> lines;
  for (int line = 1; line <= 3; ++line) {
    lines[static_cast<std::size_t>(line - 1)] = naJiaOfTrigramLine(hexagram.lower(), false, line);
    lines[static_cast<std::size_t>(line + 2)] = naJiaOfTrigramLine(hexagram.upper(), true, line);
  }
  return lines;
}

}  // namespace orlenta
