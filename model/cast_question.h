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

}  // namespace orlenta
