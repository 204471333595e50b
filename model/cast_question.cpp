#include "model/cast_question.h"

#include <algorithm>

#include "text/utf8.h"

namespace orlenta {

namespace {

constexpr std::string_view kQuestionMark = "问：";

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  for (;;) {
    if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
      text.remove_prefix(1);
    } else if (text.starts_with(kIdeographicSpace)) {
      text.remove_prefix(kIdeographicSpace.size());
    } else if (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
      text.remove_suffix(1);
    } else if (text.ends_with(kIdeographicSpace)) {
      text.remove_suffix(kIdeographicSpace.size());
    } else {
      return text;
    }
  }
}

// What follows the six throws: the cast reader has checked that a blank
// separates it; a throw is one character, an ASCII or a full-width digit.
std::string_view afterThrows(std::string_view text) {
  text = trimmed(text);
  for (int line = 0; line < 6 && !text.empty(); ++line) {
    text.remove_prefix(std::min(utf8CharacterLength(static_cast<unsigned char>(text.front())), text.size()));
  }
  return trimmed(text);
}

}  // namespace

std::string castQuestionIn(std::string_view searchText, const CoinCast& cast, std::string_view names) {
  // The box's text is read only when it holds the same cast.
  const std::optional<CoinCast> typed = coinCastIn(searchText);
  if (!typed || typed->hexagram != cast.hexagram) return {};
  std::string_view question = afterThrows(searchText);
  if (question == names) return {};
  if (question.starts_with(kQuestionMark)) question = trimmed(question.substr(kQuestionMark.size()));
  return std::string(question);
}

std::string castQuestionOf(std::string_view asked) {
  std::string oneLine;
  for (const char c : asked) {
    if (c != '\0') oneLine += (c == '\n' || c == '\r') ? ' ' : c;
  }
  return std::string(trimmed(oneLine));
}

}  // namespace orlenta
