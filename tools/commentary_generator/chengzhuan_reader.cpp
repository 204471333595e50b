/*
 * Groups one 卷 of 程傳 into hexagrams, each holding a list of units that pair a text of the classic
 * with its indented commentary. Lines are taken in order, and a hexagram's mark opens a new
 * hexagram. finishUnit closes the pending unit when a new classic text, a new mark or the end of
 * the 卷 arrives.
 */
#include "tools/commentary_generator/chengzhuan_reader.h"

#include "tools/commentary_generator/printed_text.h"
#include "tools/passage_generator/utf8_text.h"

#include <stdexcept>

namespace orlenta::commentary {

std::vector<ChengzhuanHexagram> readChengzhuanVolume(std::string_view utf8, const std::string& volume,
                                                     const EditorialTables& tables) {
  std::vector<ChengzhuanHexagram> hexagrams;
  CommentedUnit unit;
  const auto finishUnit = [&] {
    // An empty unit is skipped, so calling this twice in a row adds nothing. A unit that has
    // commentary but no classic text, such as the 序卦 block, is kept.
    if (unit.classic.empty() && unit.note.empty()) return;
    if (unit.note.empty())
      throw std::runtime_error(unit.place + ": a text without commentary: " + utf8Of(unit.classic));
    unit.classic = normalised(std::move(unit.classic), tables.characters);
    unit.note = normalised(std::move(unit.note), tables.characters);
    hexagrams.back().units.push_back(std::move(unit));
    unit = CommentedUnit{};
  };
  for (const auto& line : readPrintedLines(utf8)) {
    if (isVolumeHeading(line.text)) continue;
    const std::string place = "卷 " + volume + ", page " + line.page;
    if (const auto mark = hexagramMarkLength(line.text)) {
      // The guard keeps finishUnit from calling hexagrams.back() on an empty list.
      if (!hexagrams.empty()) finishUnit();
      hexagrams.push_back({{}, place});
      unit = CommentedUnit{};
      if (mark != line.text.size()) throw std::runtime_error(place + ": text after a hexagram's mark");
      continue;
    }
    if (hexagrams.empty()) throw std::runtime_error(place + ": text before the first hexagram");
    const bool indented = line.text.front() == U'\u3000';
    // Only an unindented line that comes after some commentary starts a new unit. Unindented lines
    // that come before any commentary join into one classic text.
    if (!indented && !unit.note.empty()) finishUnit();
    // A unit's place is the page of its first line.
    if (unit.classic.empty() && unit.note.empty()) unit.place = place;
    for (const char32_t c : line.text)
      if (c != U'\u3000') (indented ? unit.note : unit.classic).push_back(c);
  }
  if (!hexagrams.empty()) finishUnit();
  return hexagrams;
}

}  // namespace orlenta::commentary
