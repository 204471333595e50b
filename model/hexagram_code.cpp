/*
 * Reads the database's code texts byte by byte without validating them, so a damaged code passes
 * through as odd line items instead of failing. Only trigramNature checks its input, and it
 * returns empty text for anything other than three '0'/'1' characters before looking the lines up
 * with trigramOfLines.
 */
#include "model/hexagram_code.h"

#include <algorithm>
#include <array>

#include "model/trigram.h"

namespace orlenta {

std::string codeFromNumber(std::int64_t codeNumber) {
  std::string text = std::to_string(codeNumber);
  while (text.size() < 6) text.insert(text.begin(), '0');
  return text;
}

LineList lineListFromCode(std::string_view code) {
  LineList lines;
  lines.reserve(code.size());
  // Each byte becomes its own item, so a multibyte UTF-8 character becomes several items.
  for (char c : code) lines.emplace_back(1, c);
  return lines;
}

bool isYang(std::string_view line) { return line == "1"; }

std::string linePositionName(int position, bool yang) {
  static constexpr std::array<std::array<const char*, 2>, 6> names{{
      {"初九", "初六"},
      {"九二", "六二"},
      {"九三", "六三"},
      {"九四", "六四"},
      {"九五", "六五"},
      {"上九", "上六"},
  }};
  if (position < 1 || position > 6) return {};
  // Column 0 holds the yang (九) name and column 1 the yin (六) name.
  return names[position - 1][yang ? 0 : 1];
}

std::string trigramNature(std::string_view trigram) {
  if (trigram.size() != 3) return {};
  TrigramLines yang{};
  for (std::size_t i = 0; i < 3; ++i) {
    if (trigram[i] != '0' && trigram[i] != '1') return {};
    yang[i] = trigram[i] == '1';
  }
  return std::string(trigramOfLines(yang).nature);
}

std::string lowerNature(std::string_view code) { return trigramNature(code.substr(0, 3)); }

std::string upperNature(std::string_view code) {
  // A code shorter than three characters is passed whole and fails trigramNature's size check.
  return trigramNature(code.size() >= 3 ? code.substr(code.size() - 3) : code);
}

std::string yongName(std::string_view code) {
  const LineList lines = lineListFromCode(code);
  // An empty code has no lines and therefore gets 用六, not 用九.
  const bool allYang = !lines.empty() && std::all_of(lines.begin(), lines.end(), isYang);
  return allYang ? "用九" : "用六";
}

bool isYangAt(const LineList& lines, int position) {
  if (position < 1 || position > static_cast<int>(lines.size())) return false;
  return isYang(lines[position - 1]);
}

LinePicture linePicture(bool yang) { return yang ? LinePicture::Yang : LinePicture::Yin; }

}  // namespace orlenta
