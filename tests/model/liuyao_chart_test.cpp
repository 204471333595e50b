// The 纳甲 chart: 六亲, 六神, 旬空, 伏神 and 变爻, and a book's example.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/liuyao/chart.h"
#include "model/liuyao/chart_text.h"

namespace orlenta {
namespace {

StemBranch pairOf(int index) { return sexagenaryPair(index); }

TEST(LiuYaoRelations, ThePalacePhaseAgainstTheLines) {
  struct Row {
    Phase palace, line;
    const char* relation;
  };
  const Row rows[] = {
      {Phase::Earth, Phase::Earth, "兄弟"}, {Phase::Earth, Phase::Fire, "父母"},  {Phase::Earth, Phase::Metal, "子孙"},
      {Phase::Earth, Phase::Wood, "官鬼"},  {Phase::Earth, Phase::Water, "妻财"}, {Phase::Metal, Phase::Earth, "父母"},
      {Phase::Metal, Phase::Fire, "官鬼"},  {Phase::Metal, Phase::Wood, "妻财"},  {Phase::Water, Phase::Wood, "子孙"},
      {Phase::Fire, Phase::Water, "官鬼"},
  };
  for (const Row& row : rows)
    EXPECT_EQ(relationName(relationOf(row.palace, row.line)), row.relation)
        << phaseName(row.palace) << phaseName(row.line);
}

TEST(LiuYaoSpirits, LineOneByTheDayStemThenUpward) {
  const char* firstSpirit[] = {"青龙", "青龙", "朱雀", "朱雀", "勾陈", "螣蛇", "白虎", "白虎", "玄武", "玄武"};
  const std::vector<std::string> order = {"青龙", "朱雀", "勾陈", "螣蛇", "白虎", "玄武"};
  for (int stem = 0; stem < 10; ++stem) {
    const auto spirits = spiritsOfDayStem(stem);
    EXPECT_EQ(spiritName(spirits[0]), firstSpirit[stem]) << stemName(stem);
    std::size_t at = 0;
    while (order[at] != firstSpirit[stem]) ++at;
    for (std::size_t line = 0; line < 6; ++line)
      EXPECT_EQ(spiritName(spirits[line]), order[(at + line) % 6]) << stemName(stem) << line;
  }
}

TEST(LiuYaoVoid, TheTwoBranchesEachXunLeavesOver) {
  struct Row {
    const char* day;
    int index;
    const char* voids;
  };
  const Row rows[] = {{"甲子", 0, "戌亥"},  {"癸酉", 9, "戌亥"},  {"庚午", 6, "戌亥"},  {"甲戌", 10, "申酉"},
                      {"甲申", 20, "午未"}, {"丁亥", 23, "午未"}, {"甲午", 30, "辰巳"}, {"甲辰", 40, "寅卯"},
                      {"甲寅", 50, "子丑"}, {"癸亥", 59, "子丑"}};
  for (const Row& row : rows) {
    ASSERT_EQ(stemBranchName(pairOf(row.index)), row.day);
    const auto voids = voidBranchesOf(pairOf(row.index));
    EXPECT_EQ(branchName(voids[0]) + branchName(voids[1]), row.voids) << row.day;
  }
}

Hexagram castOf(const char* throws) { return *hexagramFromThrows(throws); }

std::vector<std::string> rowsOf(const LiuYaoChart& chart) {
  std::vector<std::string> rows;
  for (int line = 6; line >= 1; --line) rows.push_back(chartRowText(chart.lines[static_cast<std::size_t>(line - 1)]));
  return rows;
}

// 2025-01-01 08:00: 甲辰年 丙子月 庚午日; cast 969887, 山火贲 (艮宫 一世) → 山水蒙.
// 父母 and 子孙 are both missing: each is hidden under its line of 艮为山.
// The changed lines belong to 蒙 (离宫) but are judged by 贲's palace, 艮 土.
TEST(LiuYaoChart, TheBooksExample) {
  const LiuYaoChart chart = chartOf(castOf("969887"), 0, pairOf(6));
  EXPECT_EQ(chart.palace.palace.name, "艮");
  EXPECT_EQ(chart.palace.stage, PalaceStage::First);
  EXPECT_EQ(codeOf(chart.changed), "010001");
  EXPECT_EQ(branchName(chart.voidBranches[0]) + branchName(chart.voidBranches[1]), "戌亥");
  const std::vector<std::string> expected = {
      "螣蛇 官鬼丙寅木",
      "勾陈 妻财丙子水",
      "朱雀 兄弟丙戌土 应",
      "青龙 子孙丙申金 妻财己亥水 ○ → 父母戊午火",
      "玄武 父母丙午火 兄弟己丑土 × → 兄弟戊辰土",
      "白虎 官鬼己卯木 世 ○ → 官鬼戊寅木",
  };
  EXPECT_EQ(rowsOf(chart), expected);
}

TEST(LiuYaoChart, NoHiddenSpiritWhenEveryRelationIsPresent) {
  // 乾为天: 子孙 子, 妻财 寅, 父母 辰 戌, 官鬼 午, 兄弟 申.
  const LiuYaoChart chart = chartOf(castOf("777777"), 2, pairOf(0));
  for (const ChartLine& line : chart.lines) {
    EXPECT_FALSE(line.hidden) << line.position;
    EXPECT_FALSE(line.changed) << line.position;
  }
  EXPECT_TRUE(chart.lines[5].shi);
  EXPECT_TRUE(chart.lines[2].ying);
}

TEST(LiuYaoChart, ChangedLinesAreJudgedByTheOriginalPalace) {
  // 乾为天 (金) with lines 1 and 6 moving → 泽风大过 (震宫, 木): its 辛丑土
  // and 丁未土 are 父母 by 乾's 金, not 妻财 by 震's 木.
  const LiuYaoChart chart = chartOf(castOf("977779"), 2, pairOf(0));
  ASSERT_TRUE(chart.lines[0].changed);
  EXPECT_EQ(dressedLineText(*chart.lines[0].changed), "父母辛丑土");
  EXPECT_FALSE(chart.lines[1].changed);
  ASSERT_TRUE(chart.lines[5].changed);
  EXPECT_EQ(dressedLineText(*chart.lines[5].changed), "父母丁未土");
}

}  // namespace
}  // namespace orlenta
