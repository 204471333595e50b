#pragma once
// What a search's matches would open, read back for tests: the moving lines
// of the one listed cast, the full-text hits in list order.

#include <optional>
#include <variant>
#include <vector>

#include "store/name_search_result.h"

namespace orlenta::test {

// The moving lines when the one match is a coin cast.
inline std::optional<MovingLines> castMovingLinesOf(const NameSearchResult& result) {
  if (result.matches.size() != 1) return std::nullopt;
  const auto* cast = std::get_if<ChosenCast>(&result.matches.front().choice);
  if (!cast) return std::nullopt;
  return cast->cast.moving();
}

// The hits of the full-text look-up among the matches, in order.
inline std::vector<TextHit> textHitsOf(const NameSearchResult& result) {
  std::vector<TextHit> hits;
  for (const Match& match : result.matches) {
    if (const auto* hit = std::get_if<TextHit>(&match.choice)) hits.push_back(*hit);
  }
  return hits;
}

}  // namespace orlenta::test
