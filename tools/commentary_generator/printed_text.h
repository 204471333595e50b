#pragma once
// The printed lines of one 卷 of a digitised commentary (mandoku text): header
// lines (#) and page marks dropped, each line without its end mark ¶, with
// the page it stands on for messages.
#include <string>
#include <string_view>
#include <vector>

namespace orlenta::commentary {

struct PrintedLine {
  std::u32string text;
  std::string page;  // "KR1a0031_WYG_001-1b"
};

std::vector<PrintedLine> readPrintedLines(std::string_view utf8);

// True for the 卷's own headings (欽定四庫全書, the 卷 title, the author line,
// the part title 周易上經 / 周易彖上傳 …): no text of the classic.
bool isVolumeHeading(std::u32string_view line);

// A hexagram's opening mark: the symbol and its trigrams, ䷀(乾下/乾上).
// Returns its length at the start of the text, 0 when there is none.
std::size_t hexagramMarkLength(std::u32string_view text);

}  // namespace orlenta::commentary
