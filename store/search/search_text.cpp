/*
 * Applies the search box rules: the list is hidden for the empty box or the placeholder, NUL
 * characters are stripped, and the first 卦 is removed by stepping over whole UTF-8 characters with
 * utf8CharacterLength.
 */
#include "store/search/search_text.h"

#include "text/utf8.h"

namespace orlenta {

namespace {

constexpr std::string_view kGua = "卦";

}  // namespace

bool matchListVisibleFor(std::string_view searchText) {
  // The comparison is exact, so the placeholder with anything added to it shows the list.
  return !searchText.empty() && searchText != kSearchPlaceholder;
}

std::string withoutNulCharacters(std::string_view searchText) {
  std::string shown(searchText);
  std::erase(shown, '\0');
  return shown;
}

std::string withoutFirstGua(std::string_view searchText) {
  for (std::size_t at = 0; at < searchText.size();
       at += utf8CharacterLength(static_cast<unsigned char>(searchText[at]))) {
    if (searchText.substr(at, kGua.size()) == kGua) {
      std::string reduced(searchText.substr(0, at));
      reduced.append(searchText.substr(at + kGua.size()));
      return reduced;
    }
  }
  return std::string(searchText);
}

}  // namespace orlenta
