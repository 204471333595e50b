// The question typed after a cast in the search box, as the journal keeps it.

#include <gtest/gtest.h>

#include "model/cast_question.h"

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

}  // namespace
}  // namespace orlenta
