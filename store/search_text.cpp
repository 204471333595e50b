/*
 * Holds the search box rules: the match list is hidden for the empty text and the placeholder, NUL
 * characters are erased, and the first 卦 is removed. The scan for 卦 works out character lengths
 * itself with utf8Length, so a match never starts inside a character.
 */
#include "store/search_text.h"

namespace orlenta {

namespace {

constexpr std::string_view kGua = "卦";

// Bytes in the UTF-8 character that starts with lead; 1 for a stray byte.
std::size_t utf8Length(unsigned char lead) {
  // Lead bytes F0-F7 give 4, E0-EF give 3 and C0-DF give 2; continuation bytes and F8-FF count as
  // 1, so the scan always advances.
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

bool matchListVisibleFor(std::string_view searchText) {
  return !searchText.empty() && searchText != kSearchPlaceholder;
}

std::string withoutNulCharacters(std::string_view searchText) {
  std::string shown(searchText);
  std::erase(shown, '\0');
  return shown;
}

std::string withoutFirstGua(std::string_view searchText) {
  for (std::size_t at = 0; at < searchText.size();
       at += utf8Length(static_cast<unsigned char>(searchText[at]))) {
    if (searchText.substr(at, kGua.size()) == kGua) {
      std::string reduced(searchText.substr(0, at));
      reduced.append(searchText.substr(at + kGua.size()));
      return reduced;
    }
  }
  return std::string(searchText);
}

}  // namespace orlenta
