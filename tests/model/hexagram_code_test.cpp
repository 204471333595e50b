/*
 * Checks how a number becomes a six-character code text and what is read from that text: the line
 * names at positions 1 to 6, the natures of the lower and upper trigrams, whether a line is yang,
 * and the 用 name. Position 1 is the first character, the lower trigram is the first three
 * characters and the upper trigram the last three. Texts that are not six '0' or '1' characters
 * are carried through rather than turned down: a stray character reads as yin and makes no
 * trigram.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "model/hexagram_code.h"

namespace orlenta {
namespace {

struct CodeCase {
  std::int64_t number;
  std::string code;
  std::array<const char*, 6> names;  // positions 1..6
  std::string lower;
  std::string upper;
};

class CodeFromNumber : public testing::TestWithParam<CodeCase> {};

TEST_P(CodeFromNumber, GivesCodeLineNamesAndNatures) {
  const CodeCase& c = GetParam();
  const std::string code = codeFromNumber(c.number);
  EXPECT_EQ(code, c.code);
  const LineList lines = lineListFromCode(code);
  ASSERT_EQ(lines.size(), 6u);
  for (int position = 1; position <= 6; ++position)
    EXPECT_EQ(linePositionName(position, isYangAt(lines, position)), c.names[position - 1]) << "position " << position;
  EXPECT_EQ(lowerNature(code), c.lower);
  EXPECT_EQ(upperNature(code), c.upper);
}

// Padding on the left gives 1 → "000001" and 111 → "000111"; a negative number is padded too, so
// -1 becomes "0000-1", where only the last character is a yang line.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, CodeFromNumber,
    testing::Values(CodeCase{0, "000000", {"初六", "六二", "六三", "六四", "六五", "上六"}, "地", "地"},
                    CodeCase{111111, "111111", {"初九", "九二", "九三", "九四", "九五", "上九"}, "天", "天"},
                    CodeCase{1, "000001", {"初六", "六二", "六三", "六四", "六五", "上九"}, "地", "山"},
                    CodeCase{100000, "100000", {"初九", "六二", "六三", "六四", "六五", "上六"}, "雷", "地"},
                    CodeCase{111, "000111", {"初六", "六二", "六三", "九四", "九五", "上九"}, "地", "天"},
                    // "-" is not "1": a yin line; "0-1" is no trigram.
                    CodeCase{-1, "0000-1", {"初六", "六二", "六三", "六四", "六五", "上九"}, "地", ""},
                    CodeCase{-12345, "-12345", {"初六", "九二", "六三", "六四", "六五", "上六"}, "", ""}),
    [](const testing::TestParamInfo<CodeCase>& info) {
      // Parameter names may hold only letters, digits and underscores, so a negative number is
      // named with "minus" instead of its sign.
      const auto n = info.param.number;
      return (n < 0 ? "minus" + std::to_string(-n) : std::to_string(n));
    });

TEST(CodeFromNumberLength, LongTextsStayUnchanged) {
  // Only texts shorter than six characters are padded; longer ones come back as the number's plain
  // text, as does the six-character "-12345".
  EXPECT_EQ(codeFromNumber(1234567), "1234567");
  EXPECT_EQ(codeFromNumber(-2147483648LL), "-2147483648");
  EXPECT_EQ(codeFromNumber(10), "000010");
}

TEST(TrigramNature, AllEightAndStrangers) {
  const std::array<std::pair<const char*, const char*>, 12> cases{{{"111", "天"},
                                                                   {"011", "风"},
                                                                   {"101", "火"},
                                                                   {"001", "山"},
                                                                   {"110", "泽"},
                                                                   {"010", "水"},
                                                                   {"100", "雷"},
                                                                   {"000", "地"},
                                                                   {"0-1", ""},
                                                                   {"11", ""},
                                                                   {"", ""},
                                                                   {"1111", ""}}};
  // Only the eight three-character texts of '0' and '1' have a nature; any other length or
  // character gives an empty text.
  for (const auto& [part, nature] : cases) EXPECT_EQ(trigramNature(part), nature) << part;
}

TEST(TrigramNature, LowerIsFirstThreeUpperIsLastThree) {
  // "011" is a broken line under two solid ones: 风.
  EXPECT_EQ(lowerNature("011100"), "风");
  EXPECT_EQ(upperNature("011100"), "雷");
  EXPECT_EQ(upperNature("ab"), "");
  EXPECT_EQ(lowerNature(""), "");
}

TEST(YangTest, OnlyTheTextOneIsYang) {
  EXPECT_TRUE(isYang("1"));
  for (const char* other : {"0", "-", "", "11", " 1", "x"}) EXPECT_FALSE(isYang(other)) << other;
  EXPECT_EQ(linePicture(true), LinePicture::Yang);
  EXPECT_EQ(linePicture(false), LinePicture::Yin);
}

TEST(LineList, OneItemPerCharacterInOrder) {
  const LineList lines = lineListFromCode("100110");
  EXPECT_EQ(lines, (LineList{"1", "0", "0", "1", "1", "0"}));
  EXPECT_TRUE(lineListFromCode("").empty());
  // Positions count from 1, so 0 and 7 fall outside the list and read as not yang, even though
  // index 0 holds "1".
  EXPECT_FALSE(isYangAt(lines, 0));
  EXPECT_FALSE(isYangAt(lines, 7));
}

TEST(LinePositionName, OutsideOneToSixIsEmpty) {
  EXPECT_EQ(linePositionName(0, true), "");
  EXPECT_EQ(linePositionName(7, false), "");
}

}  // namespace
}  // namespace orlenta

namespace orlenta {
namespace {

TEST(YongName, NineForAllYangElseSix) {
  EXPECT_EQ(yongName("111111"), "用九");
  EXPECT_EQ(yongName("000000"), "用六");
  // One yin line is enough for 用六: 用九 is given only when all six lines are yang.
  EXPECT_EQ(yongName("111110"), "用六");
}

}  // namespace
}  // namespace orlenta
