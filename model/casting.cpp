/*
 * Turns random draws into throw values 6..9 by coins or by yarrow, collects six of them into a
 * cast, and writes a cast's search text. Every draw goes through RandomSource::below, so a
 * scripted source fixes each outcome, and each function draws in a fixed order.
 */
#include "model/casting.h"

namespace orlenta {

std::uint32_t SystemRandomSource::below(std::uint32_t bound) {
  // Rejection sampling inside the distribution: no modulo bias.
  std::uniform_int_distribution<std::uint32_t> distribution(0, bound - 1);
  return distribution(device_);
}

std::optional<int> lineFromHeads(int heads) {
  if (heads < 0 || heads > 3) return std::nullopt;
  return 6 + heads;
}

CoinToss tossThreeCoins(RandomSource& random) {
  CoinToss toss;
  // Each coin is one draw of two, and a 1 counts as heads: three heads give 9, none gives 6.
  for (int coin = 0; coin < 3; ++coin) toss.heads += random.below(2) == 1 ? 1 : 0;
  // heads is 0..3 here, so lineFromHeads always has a value.
  toss.line = *lineFromHeads(toss.heads);
  return toss;
}

int yarrowLine(RandomSource& random) { return yarrowChanges(random).line; }

YarrowChanges yarrowChanges(RandomSource& random) {
  constexpr int kUsed = 49;
  YarrowChanges changes;
  int left = kUsed;
  for (std::size_t change = 0; change < 3; ++change) {
    // A small remainder (counted 3) sets aside 5 stalks in the first change
    // and 4 after it; a large one (counted 2) 9, then 8.
    const bool small = change == 0 ? random.below(4) < 3 : random.below(2) == 0;
    // The extra stalk in the first change turns the 4 and 8 of the later changes into 5 and 9.
    const int setAside = (small ? 4 : 8) + (change == 0 ? 1 : 0);
    left -= setAside;
    changes.setAside[change] = setAside;
    changes.left[change] = left;
  }
  changes.line = left / 4;
  return changes;
}

bool isMovingLine(int line) { return line == 6 || line == 9; }

bool isYangLine(int line) { return line == 7 || line == 9; }

bool CastInProgress::add(int line) {
  if (complete() || line < 6 || line > 9) return false;
  lines_.push_back(line);
  return true;
}

std::string CastInProgress::digits() const {
  std::string text;
  // add only accepts 6..9, so each line becomes a single ASCII digit.
  for (const int line : lines_) text += static_cast<char>('0' + line);
  return text;
}

std::string castSearchText(const std::string& digits, const std::string& question) {
  std::string oneLine;
  for (const char c : question) oneLine += (c == '\n' || c == '\r') ? ' ' : c;
  // Only ASCII spaces are trimmed, so a question of nothing but spaces or line breaks gives the
  // digits alone.
  const auto first = oneLine.find_first_not_of(' ');
  if (first == std::string::npos) return digits;
  const auto last = oneLine.find_last_not_of(' ');
  return digits + " 问：" + oneLine.substr(first, last - first + 1);
}

}  // namespace orlenta
