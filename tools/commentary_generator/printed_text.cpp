/*
 * Splits a digitised 卷 into printed lines, skipping # lines, page marks and empty lines, removing
 * end marks, and tagging each line with the last page mark seen. It also recognises the 卷's own
 * headings and the hexagram mark at the start of a line.
 */
#include "tools/commentary_generator/printed_text.h"

#include "tools/passage_generator/utf8_text.h"

#include <sstream>

namespace orlenta::commentary {

std::vector<PrintedLine> readPrintedLines(std::string_view utf8) {
  std::vector<PrintedLine> lines;
  std::istringstream in{std::string(utf8)};
  std::string line, page;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with("#")) continue;
    if (line.starts_with("<pb:")) {
      const auto end = line.find('>');
      // The page is the text between <pb: and >, or the rest of the line when there is no >; it
      // applies to every line after it.
      page = line.substr(4, end == std::string::npos ? std::string::npos : end - 4);
      continue;
    }
    std::u32string text = codePointsOf(line);
    // A line holding only ¶ becomes empty and is skipped.
    if (!text.empty() && text.back() == U'¶') text.pop_back();
    if (text.empty()) continue;
    lines.push_back({std::move(text), page});
  }
  return lines;
}

bool isVolumeHeading(std::u32string_view line) {
  std::size_t begin = 0;
  while (begin < line.size() && line[begin] == U'\u3000') ++begin;
  // Leading ideographic spaces are indentation and are ignored.
  const std::u32string_view text = line.substr(begin);
  if (text.starts_with(U"欽定四庫全書") || text.starts_with(U"原本周易本義卷") || text.starts_with(U"伊川易傳卷") ||
      text.starts_with(U"宋\u3000"))
    return true;
  // 周易上經, 周易下經, 周易彖上傳 … 周易雜卦傳, standing alone on their line.
  return text.starts_with(U"周易") && text.size() <= 7 && (text.ends_with(U"經") || text.ends_with(U"傳"));
}

std::size_t hexagramMarkLength(std::u32string_view text) {
  // U+4DC0 to U+4DFF is the Unicode block of the hexagram symbols.
  if (text.empty() || text[0] < U'\u4DC0' || text[0] > U'\u4DFF') return 0;
  if (text.size() < 2 || text[1] != U'(') return 1;
  const auto close = text.find(U')');
  const auto slash = text.find(U'/');
  if (close == std::u32string_view::npos || slash == std::u32string_view::npos || slash > close) return 1;
  // Example: ䷀(乾下/乾上) has ) at index 7, so it returns 8. Brackets with no / before the ) count
  // only the symbol.
  return close + 1;
}

}  // namespace orlenta::commentary
