// Reading a hexagram code as a number, and the search text rules.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "store/code_number.h"
#include "store/search/search_text.h"

namespace orlenta {
namespace {

struct NumberCase {
  const char* text;
  std::int32_t number;
};

TEST(CodeNumber, ReadsLikeADecimalNumberTruncatedToInt32) {
  const NumberCase cases[] = {
      {"111111", 111111},
      {"000111", 111},
      {"000000", 0},
      {"100010", 100010},
      {"1e3", 1000},
      {"1E+2", 100},
      {"15e-1", 1},
      {"  -12.9x", -12},
      {"\t\n+7", 7},
      {"-0.9", 0},
      {".5e1", 5},
      {"5.", 5},
      {"12e", 12},  // an exponent needs digits: reading stops before the "e"
      {"12e+", 12},
      {"3.7.2", 3},
      {"abc", 0},
      {"", 0},
      {".", 0},
      {"-", 0},
      {"e5", 0},
      {"0x10", 0},  // hexadecimal is not read: "0" then a stop
      {"inf", 0},
      {"-infinity", 0},
      {"nan", 0},
      {"4294967297", 1},  // low 32 bits of the 64-bit value
      {"2147483648", INT32_MIN},
      {"-2147483649", INT32_MAX},
      {"9223372036854775807", -1},  // 2^63 as a double: saturates at INT64_MAX
      {"1e19", -1},
      {"1e400", -1},
      {"-1e19", 0},  // INT64_MIN has zero low bits
      {"-1e400", 0},
      {"1e-400", 0},
      {"0.000e999999999999", 0},
      {"0000000000000000000000001", 1},
  };
  for (const NumberCase& expected : cases) {
    EXPECT_EQ(codeNumberFromText(expected.text), expected.number) << '"' << expected.text << '"';
  }
}

TEST(CodeNumber, FullWidthFormsReadAsAscii) {
  // The third: an ideographic space, a full-width minus and point.
  const NumberCase cases[] = {
      {"０００００１", 1}, {"１１１１１１", 111111}, {"　－１２．５", -12},
      {"１ｅ３", 1000},    {"１Ｅ２", 100},          {"０ｘ１０", 0},
      {"一", 0},
  };
  for (const NumberCase& expected : cases) {
    EXPECT_EQ(codeNumberFromText(expected.text), expected.number) << expected.text;
  }
  EXPECT_EQ(fullWidthToAscii("！～ＡｚＺ　卦"), "!~AzZ 卦");
  EXPECT_EQ(fullWidthToAscii("\xEF\xBC"), "\xEF\xBC");  // cut-off character stays as it is
}

TEST(SearchText, ListIsHiddenOnlyForEmptyTextAndPlaceholder) {
  EXPECT_FALSE(matchListVisibleFor(""));
  EXPECT_FALSE(matchListVisibleFor("请输入查询内容..."));
  EXPECT_TRUE(matchListVisibleFor("请输入查询内容.."));
  EXPECT_TRUE(matchListVisibleFor(" "));
  EXPECT_TRUE(matchListVisibleFor("请输入卦名，例：\"乾\"或是\"乾卦\""));
}

TEST(SearchText, FirstGuaIsRemoved) {
  const std::pair<const char*, const char*> cases[] = {
      {"乾卦", "乾"},
      {"卦", ""},
      {"卦卦", "卦"},
      {"卦乾卦", "乾卦"},
      {"乾", "乾"},
      {"", ""},
      {"请输入卦名，例：\"乾\"或是\"乾卦\"", "请输入名，例：\"乾\"或是\"乾卦\""},
      // The scan steps over whole characters (a stray byte is one step), so
      // the bytes of 卦 (E5 8D A6) straddling a character are no match.
      {"\xA6\xE5\x8D\xA6", "\xA6"},
      {"\xE5\x8D\xE5\x8D\xA6", "\xE5\x8D\xE5\x8D\xA6"},
  };
  for (const auto& [text, reduced] : cases) {
    EXPECT_EQ(withoutFirstGua(text), reduced) << text;
  }
}

}  // namespace
}  // namespace orlenta
