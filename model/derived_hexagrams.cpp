/*
 * Builds the 综, 错 and 变 codes text by text from a line list. Positions beyond the list are read
 * through itemAt as empty text, which counts as yin.
 */
#include "model/derived_hexagrams.h"

namespace orlenta {

namespace {
// Item of a line list at position 1..6; a missing item reads as the empty text (yin).
std::string_view itemAt(const LineList& lines, int position) {
  if (position < 1 || position > static_cast<int>(lines.size())) return {};
  return lines[position - 1];
}
}  // namespace

std::string invertedLine(std::string_view line) { return isYang(line) ? "0" : "1"; }

std::string reversedCode(const LineList& source) {
  std::string code;
  // Position 6 comes first, so the top line becomes the bottom; a missing item adds nothing and
  // leaves a shorter code.
  for (int position = 6; position >= 1; --position) code += itemAt(source, position);
  return code;
}

std::string invertedCode(const LineList& source) {
  std::string code;
  for (int position = 1; position <= 6; ++position) code += invertedLine(itemAt(source, position));
  return code;
}

std::string changedCode(const LineList& source, const MovingLines& moving) {
  std::string code;
  for (int position = 1; position <= 6; ++position) {
    const auto line = itemAt(source, position);
    // moving is indexed from 0 while positions count from 1. Example: "101010" with position 1
    // moving gives "001010".
    if (moving[position - 1]) code += invertedLine(line);
    else code += isYang(line) ? "1" : "0";
  }
  return code;
}

}  // namespace orlenta
