#pragma once
// The readings of characters as the hexagram names use them, from the table
// "name readings" of data/hexagrams/EDITORIAL.md (between the lines
// "<!-- name readings begin -->" and "<!-- name readings end -->"):
//   | character | usual reading | readings no one types | why |
//   | 解 | xie | | 雷水解 reads xiè … |
//   | 大 | da | tai dai | … |
// The usual reading goes first (where it is not Unihan's kMandarin); the
// others listed are dropped from the character's readings.

#include <map>
#include <string>
#include <vector>

namespace orlenta::tools {

struct NameReadingChoice {
  std::string usual;
  std::vector<std::string> dropped;
};

// Keyed by the character (UTF-8). Empty when the table is missing; a row
// without three cells and a reading is an error (false, row in error).
bool readNameReadingChoices(const std::string& markdown, std::map<std::string, NameReadingChoice>& choices,
                            std::string& error);

// The readings with the usual one first and the dropped ones gone. False (and
// the reason in error) when the usual reading or a dropped one is not among
// the readings: the table no longer fits the Unihan data.
bool applyNameReadingChoice(const NameReadingChoice& choice, std::vector<std::string>& readings, std::string& error);

}  // namespace orlenta::tools
