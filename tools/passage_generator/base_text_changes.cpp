/*
 * Turns the "base text" editorial table into find-and-replace pairs and applies them to the whole
 * base text before it is read into passages. Each change works on code points and must match
 * exactly once in the text as already changed by the earlier rows. After all rows, no editors'
 * parenthesis or bracket mark may remain; any breach throws std::runtime_error.
 */
#include "tools/passage_generator/base_text_changes.h"

#include "tools/passage_generator/editorial_tables.h"
#include "tools/passage_generator/utf8_text.h"

#include <stdexcept>

namespace orlenta::texts {
namespace {

std::u32string withParagraphBreaks(std::u32string text) {
  for (char32_t& c : text)
    if (c == U'¶') c = U'\n';
  return text;
}

}  // namespace

std::vector<BaseTextChange> readBaseTextChanges(std::string_view markdown) {
  std::vector<BaseTextChange> changes;
  for (const auto& row : readEditorialTable(markdown, "base text", 3)) {
    if (row[0].empty()) throw std::runtime_error("base text changes: a row without its base text");
    changes.push_back({withParagraphBreaks(codePointsOf(row[0])), withParagraphBreaks(codePointsOf(row[1]))});
  }
  return changes;
}

std::string withBaseTextChanges(std::string_view baseText, const std::vector<BaseTextChange>& changes) {
  std::u32string text = codePointsOf(baseText);
  for (const BaseTextChange& change : changes) {
    const auto at = text.find(change.baseText);
    // The second search starts one code point past the first match, so an overlapping repeat also
    // counts as a second occurrence.
    if (at == std::u32string::npos || text.find(change.baseText, at + 1) != std::u32string::npos)
      throw std::runtime_error("base text change " + utf8Of(change.baseText) + " -> " + utf8Of(change.received) +
                               ": its base text must occur exactly once");
    text.replace(at, change.baseText.size(), change.received);
  }
  if (const auto mark = text.find_first_of(U"（）〔〕"); mark != std::u32string::npos) {
    // The excerpt shows up to ten code points before the mark and 24 in all; a mark at index 4
    // starts it at 0.
    const auto from = mark < 10 ? 0 : mark - 10;
    throw std::runtime_error("an editors' mark without a decision: " + utf8Of(text.substr(from, 24)));
  }
  return utf8Of(text);
}

}  // namespace orlenta::texts
