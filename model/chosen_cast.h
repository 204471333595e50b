#pragma once
// A cast the user has chosen in the main window, as the journal keeps it:
// read from the search box's text (the cast and any question after it) and
// the chosen match's text (the cast with the names of 本卦 and 变卦).

#include <optional>
#include <string>
#include <string_view>

#include "model/number_and_cast.h"

namespace orlenta {

struct ChosenCast {
  CoinCast cast;
  std::string question;  // what follows the cast in the search box, "问：" removed
  std::string benName;
  std::string bianName;  // the 本卦's name again when no line moves
};

// Null when the match text is not a cast's item text ("789678 水火既济之泽雷随").
// Text after the cast in the search box is the question, unless it merely
// repeats the item's names (a match copied into the box by a click).
std::optional<ChosenCast> chosenCastFrom(std::string_view searchText, std::string_view itemText);

}  // namespace orlenta
