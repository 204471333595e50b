#pragma once
// The whole chart as lines of plain text, the header first, then the six
// lines from 上 down to 初, one row each (chart_text.h):
//   公历 2025-01-01 08:00:00  农历 甲辰年十二月初二 辰时
//   四柱 甲辰年 丙子月 庚午日 庚辰时
//   节令 大雪 2024-12-06 23:17:xx  下一节 小寒 2025-01-05 10:32:xx
//   月建 子  日辰 庚午  旬空 戌亥
//   本卦 山火贲（艮宫 一世）  变卦 山水蒙
// A chart set by 月建 and 日辰 directly has no moment: the first three lines
// are left out. Moments are Beijing time.

#include <optional>
#include <string>
#include <vector>

#include "model/calendar/four_pillars.h"
#include "model/calendar/solar_terms.h"
#include "model/liuyao/chart.h"

namespace orlenta {

struct ChartMoment {
  CivilDateTime beijing;
  std::string lunar;  // "甲辰年十二月初二 辰时"
  FourPillars pillars;
  TermMoment termInForce;
  TermMoment nextTerm;
};

struct ChartNames {
  std::string original;  // the 本卦's name
  std::string changed;   // the 变卦's (the 本卦's again when no line moves)
};

std::vector<std::string> chartHeaderLines(const LiuYaoChart& chart, const ChartNames& names,
                                          const std::optional<ChartMoment>& moment);
// The header, then the six rows from 上 down to 初.
std::vector<std::string> chartSheetLines(const LiuYaoChart& chart, const ChartNames& names,
                                         const std::optional<ChartMoment>& moment);

// "2025-01-01 08:00:00".
std::string civilDateTimeText(const CivilDateTime& time);

}  // namespace orlenta
