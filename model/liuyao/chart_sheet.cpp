/*
 * Builds the chart as plain-text lines. chartHeaderLines writes the date, four pillars and
 * solar-term lines only when a moment is given, then the 月建/日辰/旬空 line and the 本卦/变卦 line with
 * palace and stage. chartSheetLines appends one row per line, made by chartRowText.
 * civilDateTimeText formats the dates for both the header and the term entries.
 */
#include "model/liuyao/chart_sheet.h"

#include <cstdio>

#include "model/liuyao/chart_text.h"

namespace orlenta {

namespace {

// A term entry is its name, a blank, then the civil date and time of the term's moment.
std::string termText(const TermMoment& term) {
  return solarTermName(term.term) + " " + civilDateTimeText(civilDateTimeAt(term.moment));
}

}  // namespace

std::string civilDateTimeText(const CivilDateTime& time) {
  // 32 bytes hold the 19 characters of "YYYY-MM-DD hh:mm:ss" with room for wider values, and
  // snprintf truncates rather than writing past the buffer.
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                time.minute, time.second);
  return text;
}

std::vector<std::string> chartHeaderLines(const LiuYaoChart& chart, const ChartNames& names,
                                          const std::optional<ChartMoment>& moment) {
  std::vector<std::string> lines;
  if (moment) {
    lines.push_back("公历 " + civilDateTimeText(moment->beijing) + "  农历 " + moment->lunar);
    const FourPillars& p = moment->pillars;
    lines.push_back("四柱 " + stemBranchName(p.year) + "年 " + stemBranchName(p.month) + "月 " + stemBranchName(p.day) +
                    "日 " + stemBranchName(p.hour) + "时");
    lines.push_back("节令 " + termText(moment->termInForce) + "  下一节 " + termText(moment->nextTerm));
  }
  // The two 旬空 branches are joined with no separator, giving e.g. 戌亥.
  lines.push_back("月建 " + branchName(chart.monthBranch) + "  日辰 " + stemBranchName(chart.day) + "  旬空 " +
                  branchName(chart.voidBranches[0]) + branchName(chart.voidBranches[1]));
  lines.push_back("本卦 " + names.original + "（" + std::string(chart.palace.palace.name) + "宫 " +
                  stageName(chart.palace.stage) + "）  变卦 " + names.changed);
  return lines;
}

std::vector<std::string> chartSheetLines(const LiuYaoChart& chart, const ChartNames& names,
                                         const std::optional<ChartMoment>& moment) {
  std::vector<std::string> lines = chartHeaderLines(chart, names, moment);
  for (int line = 6; line >= 1; --line) lines.push_back(chartRowText(chart.lines[static_cast<std::size_t>(line - 1)]));
  return lines;
}

}  // namespace orlenta
