#pragma once
// The rules the name search applies to the search box's text, apart from the
// store's look-ups so that the main window decides with the very same rules
// whether its list shows (the empty box and the placeholder list nothing).

#include <string>
#include <string_view>

namespace orlenta {

inline constexpr std::string_view kSearchPlaceholder = "请输入查询内容...";

// The match list is hidden for the empty text and for the search placeholder.
bool matchListVisibleFor(std::string_view searchText);

// The text without its NUL characters: what the search box shows.
std::string withoutNulCharacters(std::string_view searchText);

// The text with its first "卦" removed. The scan moves one whole UTF-8
// character at a time, so a match never starts inside a character.
std::string withoutFirstGua(std::string_view searchText);

}  // namespace orlenta
