#pragma once
// The question the user typed after a cast in the search box, as the journal
// keeps it: "789678 问：明年如何" asks "明年如何".

#include <string>
#include <string_view>

#include "model/number_and_cast.h"

namespace orlenta {

// What follows the cast in the search text, trimmed and "问：" removed; empty
// when the text holds another cast, or when it merely repeats the item's
// names (`names`: "水火既济之泽雷随", a match copied into the box).
std::string castQuestionIn(std::string_view searchText, const CoinCast& cast, std::string_view names);

// A question asked with a cast (in the casting window, say) as the journal
// keeps it, the same as castQuestionIn reads it back from the cast's search
// text (castSearchText): on one line, without NULs, blanks around it trimmed.
std::string castQuestionOf(std::string_view asked);

}  // namespace orlenta
