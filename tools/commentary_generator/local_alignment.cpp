/*
 * Finds Smith–Waterman local alignments of a query inside a target. ScoreTable fills the whole
 * score matrix once in its constructor. tracedFrom walks back from a chosen end cell to find where
 * the alignment starts in the target and how many characters matched. alignLocally picks the
 * best-scoring end cell, and alignToQueryEnd picks the best cell whose pair is the query's last
 * character.
 */
#include "tools/commentary_generator/local_alignment.h"

#include <algorithm>
#include <vector>

namespace orlenta::commentary {
namespace {

class ScoreTable {
 public:
  ScoreTable(std::u32string_view query, std::u32string_view target)
      : query_(query), target_(target), columns_(target.size() + 1), score_((query.size() + 1) * columns_, 0) {
    for (std::size_t i = 1; i <= query.size(); ++i)
      for (std::size_t j = 1; j < columns_; ++j)
        score_[at(i, j)] = std::max({0, at(i - 1, j - 1, same(i, j) ? 2 : -1), at(i - 1, j, -1), at(i, j - 1, -1)});
  }

  int operator()(std::size_t i, std::size_t j) const { return score_[at(i, j)]; }
  bool same(std::size_t i, std::size_t j) const { return query_[i - 1] == target_[j - 1]; }

  // The alignment that ends with query character i - 1 against target character j - 1.
  Alignment tracedFrom(std::size_t i, std::size_t j) const {
    Alignment result;
    result.score = score_[at(i, j)];
    result.targetEnd = j;
    result.queryEnd = i;
    // The last pair is the match that ends the alignment.
    bool first = true;
    while (i > 0 && j > 0 && score_[at(i, j)] > 0) {
      // The first step is always diagonal, so the trace ends with the pair at (i, j) even when
      // that cell's score came from a gap. Later steps prefer a diagonal, then a skipped query
      // character, then a skipped target character. From (2,3) in the example, two matched
      // diagonals give targetBegin 1 and 2 matches.
      if (first || score_[at(i, j)] == at(i - 1, j - 1, same(i, j) ? 2 : -1)) {
        result.matches += same(i, j) ? 1 : 0;
        --i;
        --j;
      } else if (score_[at(i, j)] == at(i - 1, j, -1)) {
        --i;
      } else {
        --j;
      }
      first = false;
    }
    result.targetBegin = j;
    return result;
  }

 private:
  std::size_t at(std::size_t i, std::size_t j) const { return i * columns_ + j; }
  int at(std::size_t i, std::size_t j, int step) const { return score_[at(i, j)] + step; }

  std::u32string_view query_, target_;
  std::size_t columns_;
  std::vector<int> score_;
};

}  // namespace

Alignment alignLocally(std::u32string_view query, std::u32string_view target) {
  const ScoreTable score(query, target);
  int best = 0;
  std::size_t bestI = 0, bestJ = 0;
  for (std::size_t i = 1; i <= query.size(); ++i)
    for (std::size_t j = 1; j <= target.size(); ++j)
      if (score(i, j) > best || (score(i, j) == best && best > 0 && j < bestJ)) {
        best = score(i, j);
        bestI = i;
        bestJ = j;
      }
  if (best == 0) return {};
  return score.tracedFrom(bestI, bestJ);
}

Alignment alignToQueryEnd(std::u32string_view query, std::u32string_view target) {
  // An empty query has no last character to match, and last - 1 would wrap.
  if (query.empty()) return {};
  const ScoreTable score(query, target);
  const std::size_t last = query.size();
  int best = 0;
  std::size_t bestJ = 0;
  for (std::size_t j = 1; j <= target.size(); ++j) {
    if (!score.same(last, j)) continue;
    // This is the score of an alignment that ends in this exact match. It can be lower than the
    // cell's own score when a gap path scores more there, which is why the score is overwritten
    // after tracing.
    const int value = score(last - 1, j - 1) + 2;
    if (value > best) {
      best = value;
      bestJ = j;
    }
  }
  // A value is at least 2 wherever the last character matches, so 0 means it appears nowhere in
  // the target.
  if (best == 0) return {};
  Alignment found = score.tracedFrom(last, bestJ);
  found.score = best;
  return found;
}

}  // namespace orlenta::commentary
