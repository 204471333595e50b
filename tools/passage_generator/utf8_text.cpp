/*
 * Classifies and strips punctuation, and trims white space, on code-point strings.
 */
#include "tools/passage_generator/utf8_text.h"

namespace orlenta::texts {

bool isPunctuation(char32_t c) {
  static constexpr std::u32string_view marks = U"，。、；：？！「」『』《》“”‘’（）〔〕・ \t";
  // Any ASCII code point other than a digit counts, so ASCII letters are dropped as well; the
  // digits 0–9 are the only ASCII kept.
  return marks.find(c) != std::u32string_view::npos || (c < 0x80 && !(c >= U'0' && c <= U'9'));
}

std::u32string withoutPunctuation(std::u32string_view text) {
  std::u32string out;
  for (const char32_t c : text)
    if (!isPunctuation(c)) out.push_back(c);
  return out;
}

std::u32string trimmed(std::u32string_view text) {
  // Also strips the ideographic space U+3000, which isPunctuation does not list.
  const auto isSpace = [](char32_t c) { return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\u3000'; };
  std::size_t begin = 0, end = text.size();
  while (begin < end && isSpace(text[begin])) ++begin;
  while (end > begin && isSpace(text[end - 1])) --end;
  return std::u32string(text.substr(begin, end - begin));
}

}  // namespace orlenta::texts
