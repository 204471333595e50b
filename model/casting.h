#pragma once
// Casting a hexagram line by line, bottom line first. Each line is a throw
// value: 6 old yin (moving), 7 young yang, 8 young yin, 9 old yang (moving),
// the digits the search box reads as a cast.
//
// Three ways to make a line:
// - three coins tossed here: heads count 3, tails 2, the line is their sum
//   (three heads 9, three tails 6, two heads 8, one head 7);
// - coins the user tossed: the number of heads, 0..3, by the same count;
// - yarrow stalks: the three changes (三变) of the 大衍 method, whose odds are
//   6: 1/16, 7: 5/16, 8: 7/16, 9: 3/16.
// Besides these, 梅花易数 makes all six lines at once from the time or from
// two numbers (model/plum_blossom/plum_cast.h).

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace orlenta {

// Where the chance comes from. The program draws from the operating system;
// tests inject a scripted source and check each mapping exactly.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniformly drawn number in 0 .. bound - 1 (bound >= 1).
  virtual std::uint32_t below(std::uint32_t bound) = 0;
};

// Every draw from std::random_device (getrandom on Linux); never seeded.
class SystemRandomSource final : public RandomSource {
 public:
  std::uint32_t below(std::uint32_t bound) override;

 private:
  std::random_device device_;
};

enum class CastingMethod { ThreeCoins, HeadsEntered, Yarrow, PlumTime, PlumNumbers };

// 0..3 heads: 6, 7, 8, 9. Nothing outside 0..3.
std::optional<int> lineFromHeads(int heads);

// Three coins, each heads or tails with even odds: one draw of two per coin.
struct CoinToss {
  int heads = 0;  // 0..3
  int line = 0;   // 6..9
};
CoinToss tossThreeCoins(RandomSource& random);

// The three changes of the 大衍 method. Each change leaves a small remainder
// (counted 3) or a large one (counted 2): the first change leaves the small
// one three times in four (5 of 49 stalks against 9), the second and third
// once in two (4 against 8). The line is the sum of the three counts.
int yarrowLine(RandomSource& random);

// The three changes of one line as a practitioner counts them: the stalks
// set aside in each change (5 or 9, then 4 or 8) and the stalks left after
// it, of the 49 used; the stalks left at the end, divided by four, are the line.
struct YarrowChanges {
  std::array<int, 3> setAside{};
  std::array<int, 3> left{};
  int line = 0;
};
// The same draws as yarrowLine, in the same order.
YarrowChanges yarrowChanges(RandomSource& random);

bool isMovingLine(int line);  // 6 or 9
bool isYangLine(int line);    // 7 or 9

// Six lines made one at a time, bottom first.
class CastInProgress {
 public:
  // False (nothing added) when six lines are made or the value is not 6..9.
  bool add(int line);
  void clear() { lines_.clear(); }
  bool complete() const { return lines_.size() == 6; }
  const std::vector<int>& lines() const { return lines_; }
  // The digits so far, bottom line first: "789678" when complete.
  std::string digits() const;

 private:
  std::vector<int> lines_;
};

// What the search box is given for a complete cast: the digits, then, when a
// question was asked, a blank, "问：" and the question on one line
// ("789678 问：明年如何"). Line breaks in the question become blanks.
std::string castSearchText(const std::string& digits, const std::string& question);

}  // namespace orlenta
