// The chart as plain text, header first, and its words in traditional script.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/liuyao/chart_script.h"
#include "model/liuyao/chart_sheet.h"

namespace orlenta {
namespace {

TEST(LiuYaoSheet, TheBooksExampleAtItsMoment) {
  const Seconds instant = instantOf({2025, 1, 1, 8, 0, 0});
  // The same pillars feed both the header and the chart, so the 月建 子 and 日辰 庚午 shown agree with
  // the line rows below.
  const FourPillars pillars = fourPillarsAt(instant);
  const ChartMoment moment{civilDateTimeAt(instant), "甲辰年十二月初二 辰时", pillars, monthTermInForce(instant),
                           nextMonthTerm(instant)};
  const LiuYaoChart chart = chartOf(*hexagramFromThrows("969887"), pillars.month.branch, pillars.day);
  const std::vector<std::string> lines = chartSheetLines(chart, {"山火贲", "山水蒙"}, moment);
  // The term times are built from solarTermMoment rather than written out, so this comparison
  // checks the layout and the term names 大雪 and 小寒 but not their exact times.
  const std::vector<std::string> expected = {
      "公历 2025-01-01 08:00:00  农历 甲辰年十二月初二 辰时",
      "四柱 甲辰年 丙子月 庚午日 庚辰时",
      "节令 大雪 " + civilDateTimeText(civilDateTimeAt(solarTermMoment(2024, 22))) + "  下一节 小寒 " +
          civilDateTimeText(civilDateTimeAt(solarTermMoment(2025, 0))),
      "月建 子  日辰 庚午  旬空 戌亥",
      "本卦 山火贲（艮宫 一世）  变卦 山水蒙",
      "螣蛇 官鬼丙寅木",
      "勾陈 妻财丙子水",
      "朱雀 兄弟丙戌土 应",
      "青龙 子孙丙申金 妻财己亥水 ○ → 父母戊午火",
      "玄武 父母丙午火 兄弟己丑土 × → 兄弟戊辰土",
      "白虎 官鬼己卯木 世 ○ → 官鬼戊寅木",
  };
  EXPECT_EQ(lines, expected);
  // Pins the term that is in force to a date early in December 2024, which the expected line
  // above, being computed, would not catch.
  EXPECT_EQ(lines[2].substr(0, std::string("节令 大雪 2024-12-0").size()), "节令 大雪 2024-12-0");
}

TEST(LiuYaoSheet, ByMonthAndDayAloneTheMomentLinesAreLeftOut) {
  const LiuYaoChart chart = chartOf(*hexagramFromThrows("777777"), 2, sexagenaryPair(0));
  // Without a moment the 公历, 四柱 and 节令 lines are dropped, and only the month, day and void line
  // and the hexagram line remain; 变卦 is printed even when it repeats the 本卦.
  const std::vector<std::string> lines = chartHeaderLines(chart, {"乾为天", "乾为天"}, std::nullopt);
  const std::vector<std::string> expected = {"月建 寅  日辰 甲子  旬空 戌亥", "本卦 乾为天（乾宫 本宫）  变卦 乾为天"};
  EXPECT_EQ(lines, expected);
}

TEST(LiuYaoSheet, TraditionalScript) {
  const struct {
    const char* simplified;
    const char* traditional;
  } rows[] = {
      {"青龙 子孙丙申金 妻财己亥水 ○ → 父母戊午火", "青龍 子孫丙申金 妻財己亥水 ○ → 父母戊午火"},
      {"勾陈 兄弟丙戌土 应", "勾陳 兄弟丙戌土 應"},
      {"本卦 山火贲（艮宫 游魂）  变卦 山水蒙", "本卦 山火贲（艮宮 遊魂）  變卦 山水蒙"},
      {"节令 惊蛰 谷雨 小满 芒种 处暑 归魂", "節令 驚蟄 穀雨 小滿 芒種 處暑 歸魂"},
      {"公历 农历 四柱 甲辰年 丙子月 庚辰时", "公曆 農曆 四柱 甲辰年 丙子月 庚辰時"},
  };
  // Only chart words are converted: 贲, 蒙, the stems, the branches, the phases and the marks ○ →
  // stay as they were written.
  for (const auto& row : rows) EXPECT_EQ(traditionalChartText(row.simplified), row.traditional);
}

}  // namespace
}  // namespace orlenta
