// Casting: how each way turns chance into a line, checked exactly by feeding
// every possible draw through a scripted source, and the cast's search text.

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>

#include "model/casting.h"

namespace orlenta {
namespace {

// Hands out the scripted draws in order and records each bound asked for.
class ScriptedSource final : public RandomSource {
 public:
  explicit ScriptedSource(std::deque<std::uint32_t> draws) : draws_(std::move(draws)) {}
  std::uint32_t below(std::uint32_t bound) override {
    bounds.push_back(bound);
    EXPECT_FALSE(draws_.empty()) << "more draws than scripted";
    if (draws_.empty()) return 0;
    const std::uint32_t draw = draws_.front();
    draws_.pop_front();
    EXPECT_LT(draw, bound);
    return draw;
  }
  bool usedUp() const { return draws_.empty(); }
  std::vector<std::uint32_t> bounds;

 private:
  std::deque<std::uint32_t> draws_;
};

TEST(Casting, HeadsGiveLines) {
  EXPECT_EQ(lineFromHeads(0), 6);
  EXPECT_EQ(lineFromHeads(1), 7);
  EXPECT_EQ(lineFromHeads(2), 8);
  EXPECT_EQ(lineFromHeads(3), 9);
  for (const int heads : {-1, 4, 9}) EXPECT_EQ(lineFromHeads(heads), std::nullopt) << heads;
}

// Every one of the 8 equally likely coin outcomes: three heads 9, three tails
// 6, so 6:1, 7:3, 8:3, 9:1 in eight.
TEST(Casting, ThreeCoinsOverEveryOutcome) {
  std::map<int, int> lines;
  for (std::uint32_t a = 0; a < 2; ++a) {
    for (std::uint32_t b = 0; b < 2; ++b) {
      for (std::uint32_t c = 0; c < 2; ++c) {
        ScriptedSource source({a, b, c});
        const CoinToss toss = tossThreeCoins(source);
        EXPECT_EQ(toss.heads, static_cast<int>(a + b + c));
        EXPECT_EQ(toss.line, 6 + toss.heads);
        EXPECT_EQ(source.bounds, (std::vector<std::uint32_t>{2, 2, 2}));
        EXPECT_TRUE(source.usedUp());
        ++lines[toss.line];
      }
    }
  }
  EXPECT_EQ(lines, (std::map<int, int>{{6, 1}, {7, 3}, {8, 3}, {9, 1}}));
}

// Every one of the 16 equally likely outcomes of the three changes (a draw of
// four, then two of two) gives exactly the odds of the 大衍 method.
TEST(Casting, YarrowOverEveryOutcomeHasTheExactOdds) {
  std::map<int, int> lines;
  for (std::uint32_t first = 0; first < 4; ++first) {
    for (std::uint32_t second = 0; second < 2; ++second) {
      for (std::uint32_t third = 0; third < 2; ++third) {
        ScriptedSource source({first, second, third});
        ++lines[yarrowLine(source)];
        EXPECT_EQ(source.bounds, (std::vector<std::uint32_t>{4, 2, 2}));
        EXPECT_TRUE(source.usedUp());
      }
    }
  }
  EXPECT_EQ(lines, (std::map<int, int>{{6, 1}, {7, 5}, {8, 7}, {9, 3}}));
}

TEST(Casting, YarrowChangesCountSmallRemaindersThreeAndLargeTwo) {
  const struct {
    std::uint32_t first, second, third;
    int line;
  } cases[] = {
      {0, 0, 0, 9}, {2, 0, 0, 9},  // three small remainders
      {3, 1, 1, 6},                // three large
      {3, 0, 0, 8}, {0, 1, 1, 7}, {1, 0, 1, 8}, {3, 0, 1, 7},
  };
  for (const auto& c : cases) {
    ScriptedSource source({c.first, c.second, c.third});
    EXPECT_EQ(yarrowLine(source), c.line) << c.first << c.second << c.third;
  }
}

// The changes as counted: 5 or 9 stalks set aside of the 49, then 4 or 8;
// the stalks left at the end are four times the line.
TEST(Casting, YarrowChangesCountTheStalksSetAsideAndLeft) {
  const struct {
    std::uint32_t first, second, third;
    std::array<int, 3> setAside, left;
    int line;
  } cases[] = {
      {0, 0, 0, {5, 4, 4}, {44, 40, 36}, 9},
      {3, 1, 1, {9, 8, 8}, {40, 32, 24}, 6},
      {3, 0, 0, {9, 4, 4}, {40, 36, 32}, 8},
      {0, 1, 1, {5, 8, 8}, {44, 36, 28}, 7},
  };
  for (const auto& c : cases) {
    ScriptedSource source({c.first, c.second, c.third});
    const YarrowChanges changes = yarrowChanges(source);
    EXPECT_EQ(changes.setAside, c.setAside) << c.first << c.second << c.third;
    EXPECT_EQ(changes.left, c.left) << c.first << c.second << c.third;
    EXPECT_EQ(changes.line, c.line) << c.first << c.second << c.third;
    EXPECT_TRUE(source.usedUp());
  }
}

TEST(Casting, SystemSourceStaysInRangeAndReachesEveryValue) {
  SystemRandomSource source;
  std::set<std::uint32_t> seen;
  for (int draw = 0; draw < 2000; ++draw) {
    const std::uint32_t value = source.below(4);
    ASSERT_LT(value, 4u);
    seen.insert(value);
  }
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(source.below(1), 0u);
}

TEST(Casting, LinesAreMadeBottomFirstUpToSix) {
  CastInProgress cast;
  EXPECT_FALSE(cast.add(5));
  EXPECT_FALSE(cast.add(10));
  for (const int line : {7, 8, 9, 6, 7, 8}) {
    EXPECT_FALSE(cast.complete());
    EXPECT_TRUE(cast.add(line));
  }
  EXPECT_TRUE(cast.complete());
  EXPECT_FALSE(cast.add(7));
  EXPECT_EQ(cast.digits(), "789678");
  cast.clear();
  EXPECT_EQ(cast.digits(), "");
  EXPECT_TRUE(isMovingLine(6) && isMovingLine(9) && !isMovingLine(7) && !isMovingLine(8));
  EXPECT_TRUE(isYangLine(7) && isYangLine(9) && !isYangLine(6) && !isYangLine(8));
}

TEST(Casting, SearchTextCarriesTheQuestionOnOneLine) {
  const struct {
    const char* question;
    const char* text;
  } cases[] = {
      {"", "789678"},
      {"   ", "789678"},
      {"明年如何", "789678 问：明年如何"},
      {"  明年 如何 ", "789678 问：明年 如何"},
      {"第一行\n第二行\r\n", "789678 问：第一行 第二行"},
  };
  for (const auto& c : cases) EXPECT_EQ(castSearchText("789678", c.question), c.text) << c.question;
}

}  // namespace
}  // namespace orlenta
