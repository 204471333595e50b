// The journal written out as Markdown and as CSV, with the texts that would
// break either format.

#include <gtest/gtest.h>

#include <vector>

#include "journal/journal_export.h"

namespace orlenta {
namespace {

const std::vector<Reading> kReadings = {
    {2, "2026-12-03 21:30:00", "777777", "", "乾为天", "乾为天", ""},
    {1, "2026-12-01 09:00:00", "789678", "成|败\n如何", "水火既济", "泽雷随", "说\"好\"，\r\n=1+1"},
};

TEST(JournalExport, Markdown) {
  EXPECT_EQ(readingsAsMarkdown(kReadings),
            "# Orlenta 记录\n\n"
            "| 时间 | 六爻 | 所问 | 本卦 | 变卦 | 备注 |\n"
            "| --- | --- | --- | --- | --- | --- |\n"
            "| 2026-12-03 21:30:00 | 777777 |  | 乾为天 | 乾为天 |  |\n"
            "| 2026-12-01 09:00:00 | 789678 | 成\\|败<br>如何 | 水火既济 | 泽雷随 | 说\"好\"，<br>=1+1 |\n");
  EXPECT_EQ(readingsAsMarkdown({}),
            "# Orlenta 记录\n\n"
            "| 时间 | 六爻 | 所问 | 本卦 | 变卦 | 备注 |\n"
            "| --- | --- | --- | --- | --- | --- |\n");
}

TEST(JournalExport, Csv) {
  EXPECT_EQ(
      readingsAsCsv(kReadings),
      "\xEF\xBB\xBF"
      "\"时间\",\"六爻\",\"所问\",\"本卦\",\"变卦\",\"备注\"\r\n"
      "\"2026-12-03 21:30:00\",\"777777\",\"\",\"乾为天\",\"乾为天\",\"\"\r\n"
      "\"2026-12-01 09:00:00\",\"789678\",\"成|败\n如何\",\"水火既济\",\"泽雷随\",\"说\"\"好\"\"，\r\n=1+1\"\r\n");
}

// A cell a spreadsheet would run as a formula starts with an apostrophe;
// a tab or carriage return before the sign counts as the sign.
TEST(JournalExport, CsvDefusesFormulas) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"=1+1", "\"'=1+1\""},
      {"+1", "\"'+1\""},
      {"-2", "\"'-2\""},
      {"@SUM(A1)", "\"'@SUM(A1)\""},
      {"\t=1+1", "\"'\t=1+1\""},
      {"\r=HYPERLINK(\"x\")", "\"'\r=HYPERLINK(\"\"x\"\")\""},
      {"\t@SUM(A1)", "\"'\t@SUM(A1)\""},
      {"\r\n-2", "\"'\r\n-2\""},
      {" =1+1", "\"' =1+1\""},
      {"\n=1+1", "\"'\n=1+1\""},
      {"  \n @SUM(A1)", "\"'  \n @SUM(A1)\""},
      {" 1+1", "\" 1+1\""},
      {"1+1", "\"1+1\""},
      {"成=败", "\"成=败\""},
      {"", "\"\""},
  };
  for (const auto& c : cases) {
    const std::vector<Reading> one = {{1, "t", "777777", c.text, "乾为天", "乾为天", ""}};
    EXPECT_NE(readingsAsCsv(one).find(std::string(",") + c.field + ","), std::string::npos) << c.text;
  }
}

// The way of casting and the lunar date come as two more columns only when a
// reading has them.
TEST(JournalExport, WayAndLunarDateWhenAReadingHasThem) {
  std::vector<Reading> readings = kReadings;
  readings[0].way = "梅花·时间";
  readings[0].lunarDate = "癸卯年七月廿四 戌时";
  EXPECT_EQ(readingsAsMarkdown(readings),
            "# Orlenta 记录\n\n"
            "| 时间 | 六爻 | 所问 | 本卦 | 变卦 | 备注 | 起卦方式 | 农历 |\n"
            "| --- | --- | --- | --- | --- | --- | --- | --- |\n"
            "| 2026-12-03 21:30:00 | 777777 |  | 乾为天 | 乾为天 |  | 梅花·时间 | 癸卯年七月廿四 戌时 |\n"
            "| 2026-12-01 09:00:00 | 789678 | 成\\|败<br>如何 | 水火既济 | 泽雷随 | 说\"好\"，<br>=1+1 |  |  |\n");
  EXPECT_EQ(
      readingsAsCsv(readings),
      "\xEF\xBB\xBF"
      "\"时间\",\"六爻\",\"所问\",\"本卦\",\"变卦\",\"备注\",\"起卦方式\",\"农历\"\r\n"
      "\"2026-12-03 21:30:00\",\"777777\",\"\",\"乾为天\",\"乾为天\",\"\",\"梅花·时间\",\"癸卯年七月廿四 戌时\"\r\n"
      "\"2026-12-01 "
      "09:00:00\",\"789678\",\"成|败\n如何\",\"水火既济\",\"泽雷随\",\"说\"\"好\"\"，\r\n=1+1\",\"\",\"\"\r\n");
}

TEST(JournalExport, HexagramsOfAReading) {
  EXPECT_EQ(hexagramsOf(kReadings[0]), "乾为天");
  EXPECT_EQ(hexagramsOf(kReadings[1]), "水火既济 → 泽雷随");
}

}  // namespace
}  // namespace orlenta
