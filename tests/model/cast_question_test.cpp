// The question typed after a cast in the search box, as the journal keeps it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/cast_question.h"
#include "model/casting.h"

namespace orlenta {
namespace {

TEST(CastQuestion, WhatFollowsTheCast) {
  const struct {
    const char* searchText;
    const char* castDigits;
    const char* names;
    const char* question;
  } cases[] = {
      {"789678", "789678", "水火既济之泽雷随", ""},
      {"789678 问：明年如何", "789678", "水火既济之泽雷随", "明年如何"},
      {"  789678　问： 明年如何 ", "789678", "水火既济之泽雷随", "明年如何"},
      {"789678 自己的话", "789678", "水火既济之泽雷随", "自己的话"},
      // A match copied into the box by a click asks nothing.
      {"789678 水火既济之泽雷随", "789678", "水火既济之泽雷随", ""},
      {"７８９６７８ 问：全角", "789678", "水火既济之泽雷随", "全角"},
      {"777777 问：静", "777777", "乾为天", "静"},
      // A box holding another text gives no question.
      {"乾", "777777", "乾为天", ""},
      {"777778 问：别的", "777777", "乾为天", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.searchText);
    const std::optional<CoinCast> cast = coinCastIn(c.castDigits);
    ASSERT_TRUE(cast);
    EXPECT_EQ(castQuestionIn(c.searchText, *cast, c.names), c.question);
  }
}

// A question handed on with the cast itself is kept as the search box would
// read it back from the cast's search text.
TEST(CastQuestion, AskedWithTheCastAsTheSearchTextWouldGiveIt) {
  const std::optional<CoinCast> cast = coinCastIn("789678");
  ASSERT_TRUE(cast);
  for (const std::string& asked :
       std::vector<std::string>{"", "明年如何", "  明年如何 ", "\t明年\t如何\u3000", "两行\n问题\r", "问：问过", "　",
                                "有卦字", "水火既济之泽雷随", std::string("含\0零", 7)}) {
    SCOPED_TRACE(asked);
    std::string searchText = castSearchText(cast->digits(), asked);
    std::erase(searchText, '\0');  // as the search box's text reaches the search
    EXPECT_EQ(castQuestionOf(asked), castQuestionIn(searchText, *cast, "水火既济之泽雷随"));
  }
}

}  // namespace
}  // namespace orlenta
