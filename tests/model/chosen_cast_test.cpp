// A chosen cast as the journal keeps it: its question from the search box and
// the names of 本卦 and 变卦 from the chosen match.

#include <gtest/gtest.h>

#include "model/chosen_cast.h"

namespace orlenta {
namespace {

TEST(ChosenCast, QuestionAndNames) {
  const struct {
    const char* searchText;
    const char* itemText;
    const char* digits;
    const char* question;
    const char* ben;
    const char* bian;
  } cases[] = {
      {"789678", "789678 水火既济之泽雷随", "789678", "", "水火既济", "泽雷随"},
      {"789678 问：明年如何", "789678 水火既济之泽雷随", "789678", "明年如何", "水火既济", "泽雷随"},
      {"  789678　问： 明年如何 ", "789678 水火既济之泽雷随", "789678", "明年如何", "水火既济", "泽雷随"},
      {"789678 自己的话", "789678 水火既济之泽雷随", "789678", "自己的话", "水火既济", "泽雷随"},
      // A match copied into the box by a click asks nothing.
      {"789678 水火既济之泽雷随", "789678 水火既济之泽雷随", "789678", "", "水火既济", "泽雷随"},
      {"７８９６７８ 问：全角", "789678 水火既济之泽雷随", "789678", "全角", "水火既济", "泽雷随"},
      {"777777 问：静", "777777 乾为天", "777777", "静", "乾为天", "乾为天"},
      // A box holding another text gives no question.
      {"乾", "777777 乾为天", "777777", "", "乾为天", "乾为天"},
      {"777778 问：别的", "777777 乾为天", "777777", "", "乾为天", "乾为天"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.searchText);
    const std::optional<ChosenCast> chosen = chosenCastFrom(c.searchText, c.itemText);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->cast.digits, c.digits);
    EXPECT_EQ(chosen->question, c.question);
    EXPECT_EQ(chosen->benName, c.ben);
    EXPECT_EQ(chosen->bianName, c.bian);
  }
}

TEST(ChosenCast, OnlyACastItemIsACast) {
  for (const char* item : {"乾为天", "24", "789678 水火既济", ""}) {
    EXPECT_EQ(chosenCastFrom("789678", item), std::nullopt) << item;
  }
}

}  // namespace
}  // namespace orlenta
