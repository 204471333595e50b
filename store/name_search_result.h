#pragma once
// What one run of the name search found, for the main window to show.

#include <cstdint>
#include <string>
#include <vector>

#include "store/choice.h"

namespace orlenta {

struct Match {
  std::string name;            // the item text: 名称, a cast's or a hit's item
  std::int32_t codeNumber;     // 编码 read as a number (leading zeros lost); -1 for a book's paragraph
  Choice choice;               // what choosing the item opens
  std::string wholeText = {};  // a full-text hit's whole passage (or note) when the item cuts it off; empty else
};

struct NameSearchResult {
  bool connectionFailed = false;  // the window shows the warning box; no matches then
  bool typeError = false;         // reported through the sink; the run stopped there
  std::vector<Match> matches;     // in id order, or the order of the book
};

}  // namespace orlenta
