// The trigram table against the 先天 numbers, the natures and the phases the
// classics give, and the look-ups by number, lines and name.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/hexagram_code.h"
#include "model/trigram.h"

namespace orlenta {
namespace {

// expected is indexed by number − 1. Its line strings list the lines bottom first, with '1' for
// yang.
TEST(Trigram, TheEightInXianTianOrder) {
  const struct {
    const char* name;
    const char* nature;
    const char* lines;  // bottom first
    const char* phase;
  } expected[] = {
      {"乾", "天", "111", "金"}, {"兑", "泽", "110", "金"}, {"离", "火", "101", "火"}, {"震", "雷", "100", "木"},
      {"巽", "风", "011", "木"}, {"坎", "水", "010", "水"}, {"艮", "山", "001", "土"}, {"坤", "地", "000", "土"},
  };
  for (int number = 1; number <= 8; ++number) {
    const auto& e = expected[number - 1];
    SCOPED_TRACE(e.name);
    // For each number, the lookups by lines, by name and by line string must all agree with the
    // lookup by number.
    const std::optional<Trigram> trigram = trigramOfNumber(number);
    ASSERT_TRUE(trigram);
    EXPECT_EQ(trigram->number, number);
    EXPECT_EQ(trigram->name, e.name);
    EXPECT_EQ(trigram->nature, e.nature);
    EXPECT_EQ(phaseName(trigram->phase), e.phase);
    const std::string lines = e.lines;
    // For example, 兑's "110" gives a yang bottom line, a yang middle line and a yin top line.
    const TrigramLines yang{lines[0] == '1', lines[1] == '1', lines[2] == '1'};
    EXPECT_EQ(trigram->yang, yang);
    EXPECT_EQ(trigramOfLines(yang), *trigram);
    EXPECT_EQ(trigramOfName(e.name), trigram);
    EXPECT_EQ(trigramNature(lines), e.nature);
  }
}

TEST(Trigram, EveryThreeLinesHaveOneTrigram) {
  std::set<int> numbers;
  for (int pattern = 0; pattern < 8; ++pattern) {
    // Bit 0 is the bottom line. All eight patterns must yield eight distinct numbers, so
    // trigramOfLines reaches every row of the table exactly once.
    const TrigramLines yang{(pattern & 1) != 0, (pattern & 2) != 0, (pattern & 4) != 0};
    const Trigram trigram = trigramOfLines(yang);
    EXPECT_EQ(trigram.yang, yang);
    numbers.insert(trigram.number);
  }
  EXPECT_EQ(numbers.size(), 8u);
}

TEST(Trigram, NoTrigramOutsideTheTable) {
  // Only numbers 1–8 are valid. A nature such as 天 is not accepted as a name, and neither is an
  // empty string.
  EXPECT_EQ(trigramOfNumber(0), std::nullopt);
  EXPECT_EQ(trigramOfNumber(9), std::nullopt);
  EXPECT_EQ(trigramOfName("天"), std::nullopt);
  EXPECT_EQ(trigramOfName(""), std::nullopt);
}

}  // namespace
}  // namespace orlenta
