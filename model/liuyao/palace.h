#pragma once
// 京房's eight palaces: every hexagram belongs to one palace, at one of its
// eight stages, which places 世 and 应. A palace starts from its pure
// hexagram (the trigram doubled); 一世 … 五世 change lines 1 … 5 in turn,
// 游魂 changes line 4 back, 归魂 restores the inner trigram to the palace's.

#include <string>

#include "model/hexagram.h"
#include "model/trigram.h"

namespace orlenta {

enum class PalaceStage { Pure, First, Second, Third, Fourth, Fifth, Wandering, Returning };

struct PalacePlace {
  Trigram palace;  // its phase is the palace's
  PalaceStage stage = PalaceStage::Pure;
  int shi = 6;   // 世, line 1..6
  int ying = 3;  // 应, three lines from 世
};

// The palace and stage of a hexagram (its moving lines are ignored).
PalacePlace palaceOf(const Hexagram& hexagram);

// The palace's pure hexagram: its trigram above and below.
Hexagram pureHexagramOf(const Trigram& palace);

// "本宫", "一世" … "五世", "游魂", "归魂".
std::string stageName(PalaceStage stage);

}  // namespace orlenta
