#include "model/liuyao/six_spirits.h"

namespace orlenta {

std::array<Spirit, 6> spiritsOfDayStem(int dayStem) {
  static constexpr std::array<int, 10> kFirstSpirit = {0, 0, 1, 1, 2, 3, 4, 4, 5, 5};
  const int first = kFirstSpirit[static_cast<std::size_t>(((dayStem % 10) + 10) % 10)];
  std::array<Spirit, 6> spirits;
  for (int line = 0; line < 6; ++line)
    spirits[static_cast<std::size_t>(line)] = static_cast<Spirit>((first + line) % 6);
  return spirits;
}

std::string spiritName(Spirit spirit) {
  switch (spirit) {
    case Spirit::AzureDragon: return "青龙";
    case Spirit::VermilionBird: return "朱雀";
    case Spirit::Hook: return "勾陈";
    case Spirit::Serpent: return "螣蛇";
    case Spirit::WhiteTiger: return "白虎";
    case Spirit::BlackWarrior: return "玄武";
  }
  return {};
}

// A 旬 is ten days from a 甲 day; its branches run on from the 甲's, and the
// two that follow its tenth day are left over.
std::array<int, 2> voidBranchesOf(const StemBranch& day) {
  const int index = sexagenaryIndex(day);
  const int firstOfXun = index - index % 10;
  return {(firstOfXun + 10) % 12, (firstOfXun + 11) % 12};
}

}  // namespace orlenta
