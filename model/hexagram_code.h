#pragma once
// The vocabulary of a single hexagram: its six-character code, the code number
// that the match list carries, the line list, line-position names and trigram
// natures. Pure computation over UTF-8 texts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orlenta {

// Six one-character texts, item 0 = position 1 (bottom line).
using LineList = std::vector<std::string>;

enum class LinePicture { Yang, Yin };

// Decimal text of the number, "0"-filled on the left to six characters;
// a text of six or more characters stays as it is ("-1" gives "0000-1").
std::string codeFromNumber(std::int64_t codeNumber);

// One item per character of the code, first character first.
LineList lineListFromCode(std::string_view code);

// A line is yang exactly when its text is "1"; anything else counts as yin.
bool isYang(std::string_view line);

// Position 1..6 with its kind: "初九", "六二", ... "上六". Empty outside 1..6.
std::string linePositionName(int position, bool yang);

// The heading of the text that 乾 and 坤 alone have after their six lines:
// "用九" for a code whose lines are all yang (乾), "用六" otherwise (坤).
std::string yongName(std::string_view code);

// Nature of a three-character trigram text ("111" -> "天"); empty when unknown.
std::string trigramNature(std::string_view trigram);

// Natures of the first and of the last three characters of a code.
std::string lowerNature(std::string_view code);
std::string upperNature(std::string_view code);

// Yang or yin of position 1..6 of a line list (missing items count as yin).
bool isYangAt(const LineList& lines, int position);

LinePicture linePicture(bool yang);

}  // namespace orlenta
