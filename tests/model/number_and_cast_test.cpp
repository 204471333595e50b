// Reading a hexagram number or a coin cast from the search text (its first 卦
// already removed), and what stays a name search.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/derived_hexagrams.h"
#include "model/number_and_cast.h"
#include "model/program_version.h"

namespace orlenta {
namespace {

TEST(HexagramNumber, AcceptedSpellings) {
  const struct {
    const char* text;
    int number;
  } cases[] = {
      {"1", 1},    {"24", 24},   {"64", 64},     {"9", 9},         {"第24", 24},
      {"第1", 1},  {"第64", 64}, {"２４", 24},   {"第２４", 24},   {"2４", 24},
      {" 24", 24}, {"24 ", 24},  {"\t第7\t", 7}, {"　２４　", 24}, {"  第64  ", 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(hexagramNumberIn(c.text), c.number);
    EXPECT_EQ(coinCastIn(c.text), std::nullopt);
  }
}

// Near misses: each stays a name search (neither a number nor a cast).
TEST(HexagramNumber, NearMissesStayNameSearches) {
  for (const char* text : {
           "",      "0",      "00",   "65",   "99",        "100",      "024",  "01",  "第",     "第0",      "第65",
           "第 24", "第第24", "24第", "2 4",  "+24",       "-1",       "24.0", "2e1", "二十四", "第二十四", "24x",
           "x24",   "２４５", "０",   "1２3", "24 地雷复", "第24 卦x", " ",    "　",  "乾",     "24\n",
       }) {
    SCOPED_TRACE(text);
    EXPECT_EQ(hexagramNumberIn(text), std::nullopt);
    EXPECT_EQ(coinCastIn(text), std::nullopt);
  }
}

// A 本卦 and the lines ticked on it give the cast that throws them; the cast
// read from its digits throws the same lines.
TEST(CoinCast, OfACodeAndItsMovingLines) {
  const struct {
    const char* ben;
    MovingLines moving;
    const char* digits;
  } cases[] = {
      {"101010", {false, false, true, true, false, false}, "789678"},
      {"111111", {}, "777777"},
      {"000000", {true, true, true, true, true, true}, "666666"},
      {"000001", {false, false, false, false, false, true}, "888889"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digits);
    const std::optional<CoinCast> cast = coinCastOf(c.ben, c.moving);
    ASSERT_TRUE(cast.has_value());
    EXPECT_EQ(cast->digits(), c.digits);
    EXPECT_TRUE(sameLines(*cast, *coinCastIn(c.digits)));
  }
  for (const char* ben : {"", "10101", "1010101", "10201x", "１01010"}) {
    SCOPED_TRACE(ben);
    EXPECT_EQ(coinCastOf(ben, {}), std::nullopt);
  }
  EXPECT_FALSE(sameLines(*coinCastIn("789678"), *coinCastIn("787678")));
  EXPECT_FALSE(sameLines(*coinCastIn("789678"), *coinCastIn("789778")));
}

TEST(CoinCast, AcceptedSpellings) {
  const struct {
    const char* text;
    const char* digits;
    const char* ben;
    const char* bian;
  } cases[] = {
      {"789678", "789678", "101010", "100110"},
      {"777777", "777777", "111111", "111111"},
      {"888888", "888888", "000000", "000000"},
      {"999999", "999999", "111111", "000000"},
      {"666666", "666666", "000000", "111111"},
      {"688888", "688888", "000000", "100000"},
      {"888889", "888889", "000001", "000000"},
      {"  789678  ", "789678", "101010", "100110"},
      {"789678 水火既济之泽雷随", "789678", "101010", "100110"},
      {"789678 anything at all 789", "789678", "101010", "100110"},
      {"789678\t今早", "789678", "101010", "100110"},
      {"789678　问事", "789678", "101010", "100110"},
      {"７８９６７８", "789678", "101010", "100110"},
      {"７8９6７8 x", "789678", "101010", "100110"},
      {"　７８９６７８　", "789678", "101010", "100110"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<CoinCast> cast = coinCastIn(c.text);
    ASSERT_TRUE(cast.has_value());
    EXPECT_EQ(cast->digits(), c.digits);
    EXPECT_EQ(cast->benCode(), c.ben);
    EXPECT_EQ(cast->bianCode(), c.bian);
    EXPECT_EQ(hexagramNumberIn(c.text), std::nullopt);
  }
  const std::optional<CoinCast> cast = coinCastIn("789678");
  ASSERT_TRUE(cast.has_value());
  EXPECT_EQ(cast->moving(), (MovingLines{false, false, true, true, false, false}));
  EXPECT_TRUE(hasMovingLine(cast->moving()));
  EXPECT_FALSE(hasMovingLine(coinCastIn("787878")->moving()));
}

TEST(CoinCast, NearMissesStayNameSearches) {
  for (const char* text : {
           "78967",           // five digits
           "7896789",         // seven digits
           "789670",          // a 0 among six digits
           "789675",          // a 5
           "189678",          // a 1
           "789678x",         // text without a blank
           "789678水火既济",  // text without a blank
           "第789678",        // 第 is for numbers only
           "7896 78",         // a blank inside
           "x789678",
           "789678\n",
           "789678.",
           "-789678",
           "七八九六七八",
       }) {
    SCOPED_TRACE(text);
    EXPECT_EQ(coinCastIn(text), std::nullopt);
    EXPECT_EQ(hexagramNumberIn(text), std::nullopt);
  }
}

// Every one of the 4096 casts: its 本卦 from the young and old lines alike,
// its 变卦 the same as the model's derivation with the moving lines.
TEST(CoinCast, AllCastsAgreeWithTheChangedHexagramDerivation) {
  std::set<std::string> texts;
  for (int n = 0; n < 4096; ++n) {
    std::string digits;
    for (int line = 0; line < 6; ++line) digits += static_cast<char>('6' + ((n >> (2 * line)) & 3));
    SCOPED_TRACE(digits);
    const std::optional<CoinCast> cast = coinCastIn(digits);
    ASSERT_TRUE(cast.has_value());
    for (int line = 0; line < 6; ++line) {
      const char thrown = digits[static_cast<std::size_t>(line)];
      EXPECT_EQ(cast->benCode()[static_cast<std::size_t>(line)], thrown == '7' || thrown == '9' ? '1' : '0');
      EXPECT_EQ(cast->moving()[static_cast<std::size_t>(line)], thrown == '6' || thrown == '9');
    }
    EXPECT_EQ(cast->bianCode(), changedCode(lineListFromCode(cast->benCode()), cast->moving()));
    // The item text reads back as the same cast.
    const std::string text = castItemText(*cast, "本", "变");
    const std::optional<CoinCast> again = coinCastIn(text);
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->digits(), cast->digits());
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), 4096u);
}

TEST(CoinCast, ItemTextNamesTheChangeOnlyWhenALineMoves) {
  EXPECT_EQ(castItemText(*coinCastIn("789678"), "水火既济", "泽雷随"), "789678 水火既济之泽雷随");
  EXPECT_EQ(castItemText(*coinCastIn("７８９６７８ 问"), "水火既济", "泽雷随"), "789678 水火既济之泽雷随");
  EXPECT_EQ(castItemText(*coinCastIn("777777"), "乾为天", "乾为天"), "777777 乾为天");
}

// The version the build gives the program (CMakeLists.txt's project version).
TEST(ProgramVersion, IsTheProjectVersion) { EXPECT_STREQ(programVersion(), ORLENTA_BUILD_VERSION); }

}  // namespace
}  // namespace orlenta
