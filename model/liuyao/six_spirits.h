#pragma once
// 六神: placed from line 1 upward by the day's stem, and 旬空, the two
// branches the day pillar's 旬 leaves over.

#include <array>
#include <string>

#include "model/stem_branch.h"

namespace orlenta {

enum class Spirit { AzureDragon, VermilionBird, Hook, Serpent, WhiteTiger, BlackWarrior };

// Line 1 first: 甲乙 青龙, 丙丁 朱雀, 戊 勾陈, 己 螣蛇, 庚辛 白虎, 壬癸 玄武, then
// upward in that order.
std::array<Spirit, 6> spiritsOfDayStem(int dayStem);

// "青龙", "朱雀", "勾陈", "螣蛇", "白虎", "玄武".
std::string spiritName(Spirit spirit);

// The two void branches of the day's 旬, the earlier first (甲子旬: 戌 亥).
std::array<int, 2> voidBranchesOf(const StemBranch& day);

}  // namespace orlenta
