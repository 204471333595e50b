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
  EXPECT_EQ(readingsAsCsv(kReadings),
            "\xEF\xBB\xBF"
            "\"时间\",\"六爻\",\"所问\",\"本卦\",\"变卦\",\"备注\"\r\n"
            "\"2026-12-03 21:30:00\",\"777777\",\"\",\"乾为天\",\"乾为天\",\"\"\r\n"
            "\"2026-12-01 09:00:00\",\"789678\",\"成|败\n如何\",\"水火既济\",\"泽雷随\",\"说\"\"好\"\"，\r\n=1+1\"\r\n");
}

TEST(JournalExport, CsvDefusesFormulas) {
  for (const char* text : {"=1+1", "+1", "-2", "@SUM(A1)"}) {
    const std::vector<Reading> one = {{1, "t", "777777", text, "乾为天", "乾为天", ""}};
    EXPECT_NE(readingsAsCsv(one).find(std::string("\"'") + text + "\""), std::string::npos) << text;
  }
}

TEST(JournalExport, HexagramsOfAReading) {
  EXPECT_EQ(hexagramsOf(kReadings[0]), "乾为天");
  EXPECT_EQ(hexagramsOf(kReadings[1]), "水火既济 → 泽雷随");
}

}  // namespace
}  // namespace orlenta
