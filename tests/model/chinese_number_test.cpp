// Numbers as the texts write them, for hexagrams (第六十四卦) and chapters.

#include <gtest/gtest.h>

#include "model/chinese_number.h"

namespace orlenta {
namespace {

TEST(ChineseNumber, OneToNinetyNineInCharactersElseDigits) {
  const struct {
    int number;
    const char* text;
  } cases[] = {{1, "一"},      {9, "九"},      {10, "十"},     {11, "十一"}, {20, "二十"},
               {29, "二十九"}, {64, "六十四"}, {99, "九十九"}, {0, "0"},     {100, "100"}};
  for (const auto& c : cases) EXPECT_EQ(chineseNumber(c.number), c.text) << c.number;
}

}  // namespace
}  // namespace orlenta
