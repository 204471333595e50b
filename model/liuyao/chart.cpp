/*
 * Assembles the 六爻 chart by dressing three hexagrams with 纳甲 against the palace's phase: the 本卦 at
 * rest, the 变卦, and the palace's pure hexagram. Each chart line takes its 本卦 dressing, its spirit
 * from the day stem, and 世 or 应 from the palace place. The pure and changed dressings fill the
 * optional fields.
 */
#include "model/liuyao/chart.h"

#include "model/liuyao/na_jia.h"

namespace orlenta {

namespace {

std::array<DressedLine, 6> dressedLinesOf(const Hexagram& hexagram, Phase palacePhase) {
  const std::array<StemBranch, 6> naJia = naJiaOf(hexagram);
  std::array<DressedLine, 6> lines;
  for (std::size_t i = 0; i < 6; ++i) {
    // The phase comes from the line's branch and the relation from comparing it with the palace's
    // phase, so all three dressed hexagrams are read against one palace.
    const Phase phase = branchPhase(naJia[i].branch);
    lines[i] = {naJia[i], phase, relationOf(palacePhase, phase)};
  }
  return lines;
}

}  // namespace

LiuYaoChart chartOf(const Hexagram& cast, int monthBranch, const StemBranch& day) {
  LiuYaoChart chart;
  chart.original = cast.atRest();
  chart.changed = cast.changed();
  chart.palace = palaceOf(cast);
  chart.monthBranch = monthBranch;
  chart.day = day;
  chart.voidBranches = voidBranchesOf(day);

  const Phase palacePhase = chart.palace.palace.phase;
  const auto own = dressedLinesOf(chart.original, palacePhase);
  const auto changed = dressedLinesOf(chart.changed, palacePhase);
  // The pure hexagram's lines are the candidates for 伏神.
  const auto pure = dressedLinesOf(pureHexagramOf(chart.palace.palace), palacePhase);
  const auto spirits = spiritsOfDayStem(day.stem);

  auto present = [&own](Relation relation) {
    for (const DressedLine& line : own)
      if (line.relation == relation) return true;
    return false;
  };

  for (std::size_t i = 0; i < 6; ++i) {
    ChartLine& line = chart.lines[i];
    line.position = static_cast<int>(i) + 1;
    line.yang = cast.yang[i];
    line.moving = cast.moving[i];
    line.spirit = spirits[i];
    line.line = own[i];
    line.shi = line.position == chart.palace.shi;
    line.ying = line.position == chart.palace.ying;
    // Every missing relation is hidden wherever the pure hexagram has it.
    if (!present(pure[i].relation)) line.hidden = pure[i];
    // The 变卦 is dressed whole, but only moving lines receive their changed line.
    if (line.moving) line.changed = changed[i];
  }
  return chart;
}

}  // namespace orlenta
