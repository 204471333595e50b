#pragma once
// What one run of the name search found, for the main window to show.

#include <cstdint>
#include <string>
#include <optional>
#include <vector>

#include "model/derived_hexagrams.h"
#include "store/text_hit.h"

namespace orlenta {

struct Match {
  std::string name;          // 名称
  std::int32_t codeNumber;   // 编码 read as a number (leading zeros lost)
};

struct NameSearchResult {
  bool listVisible = false;       // false for "" and the search placeholder
  bool connectionFailed = false;  // the window shows the warning box; no matches then
  bool typeError = false;         // reported through the sink; the run stopped there
  std::vector<Match> matches;     // in id order
  int selectedIndex = -1;         // 0 when there is at least one match, else -1
  // Set when the one match is a coin cast: its moving lines, for the choice.
  std::optional<MovingLines> castMovingLines;
  // Set when the matches are hits of the full-text look-up: one per match, in
  // the same order (the match's name is then the item text).
  std::vector<TextHit> textHits;
};

}  // namespace orlenta
