#pragma once
// The 纳甲 chart of a cast (六爻 装卦): the 本卦's palace and stage, and for
// each line its 六神, 六亲, stem and branch, 世 or 应, a 伏神 where the line's
// relation is missing from the hexagram, and the changed line of a moving
// line; read against the month's branch (月建) and the day pillar (日辰).

#include <array>
#include <optional>

#include "model/five_phases.h"
#include "model/hexagram.h"
#include "model/liuyao/palace.h"
#include "model/liuyao/six_relations.h"
#include "model/liuyao/six_spirits.h"
#include "model/stem_branch.h"

namespace orlenta {

// A line's stem and branch with its phase and its relation to the palace.
struct DressedLine {
  StemBranch stemBranch;
  Phase phase = Phase::Metal;
  Relation relation = Relation::Siblings;

  friend bool operator==(const DressedLine&, const DressedLine&) = default;
};

struct ChartLine {
  int position = 1;  // 1 (初) … 6 (上)
  bool yang = false;
  bool moving = false;
  Spirit spirit = Spirit::AzureDragon;
  DressedLine line;
  bool shi = false;
  bool ying = false;
  // A relation missing from the hexagram, from the palace's pure hexagram
  // at this line.
  std::optional<DressedLine> hidden;
  // For a moving line: the 变卦's line here, by the 变卦's own trigram and
  // the 本卦's palace.
  std::optional<DressedLine> changed;
};

struct LiuYaoChart {
  Hexagram original;  // the 本卦 at rest
  Hexagram changed;   // the 变卦 (equal to the 本卦 when no line moves)
  PalacePlace palace;
  int monthBranch = 0;  // 月建
  StemBranch day;       // 日辰
  std::array<int, 2> voidBranches{};
  std::array<ChartLine, 6> lines;  // line 1 first
};

// The chart of a cast (its moving lines marked) on a month and a day.
LiuYaoChart chartOf(const Hexagram& cast, int monthBranch, const StemBranch& day);

}  // namespace orlenta
