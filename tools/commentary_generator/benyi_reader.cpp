/*
 * Reads one 卷 of 本義 character by character and splits it into notes, each with the running text
 * printed before it. A note is gathered from one or more parenthesised runs until running text
 * follows. It is then repaired from the repairs table and normalised with the characters table.
 * Every repair row of this 卷 must match exactly once across all of its notes.
 */
#include "tools/commentary_generator/benyi_reader.h"

#include "tools/commentary_generator/printed_text.h"
#include "tools/passage_generator/utf8_text.h"

#include <stdexcept>

namespace orlenta::commentary {
namespace {

std::string placeOf(const std::string& volume, const std::string& page) { return "卷 " + volume + ", page " + page; }

void repairColumns(PrintedNote& note, const std::string& volume, const std::vector<ColumnRepair>& repairs,
                   std::vector<int>& used) {
  // Each repair replaces only its first match in this note. The count in used covers the whole 卷,
  // so readBenyiVolume can demand one match in total.
  for (std::size_t i = 0; i < repairs.size(); ++i) {
    const auto& repair = repairs[i];
    if (repair.volume != volume) continue;
    const auto at = note.note.find(repair.digitised);
    if (at == std::u32string::npos) continue;
    note.note.replace(at, repair.digitised.size(), repair.repaired);
    ++used[i];
  }
  // A blank that is still left after the repairs is a column gap that no row covered.
  if (note.note.find(U' ') != std::u32string::npos)
    throw std::runtime_error(note.place + ": a column gap without its repair: " + utf8Of(note.note));
}

}  // namespace

BenyiVolume readBenyiVolume(std::string_view utf8, const std::string& volume, const EditorialTables& tables) {
  BenyiVolume result;
  result.volume = volume;
  std::u32string text, note;
  std::string notePage;
  bool inNote = false;
  std::vector<int> used(tables.repairs.size(), 0);
  const auto finishNote = [&] {
    // Repairs run before normalisation, so their texts are matched against the note as digitised.
    PrintedNote printed{text, note, placeOf(volume, notePage)};
    repairColumns(printed, volume, tables.repairs, used);
    printed.textBefore = normalised(std::move(printed.textBefore), tables.characters);
    printed.note = normalised(std::move(printed.note), tables.characters);
    result.notes.push_back(std::move(printed));
    text.clear();
    note.clear();
  };
  for (const auto& line : readPrintedLines(utf8)) {
    if (isVolumeHeading(line.text)) continue;
    for (std::size_t i = 0; i < line.text.size(); ++i) {
      const char32_t c = line.text[i];
      if (!inNote) {
        // A hexagram mark in the running text is skipped and does not end a pending note. i lands
        // on the mark's last character, so the loop's ++i steps past the mark.
        if (const auto mark = hexagramMarkLength(std::u32string_view(line.text).substr(i))) {
          i += mark - 1;
          continue;
        }
      }
      if (c == U'(') {
        // Runs do not nest, so a second opening parenthesis is an error and not part of the note.
        if (inNote) throw std::runtime_error(placeOf(volume, line.page) + ": a note opened inside a note");
        // A run that follows the previous one with no running text between continues its note.
        if (note.empty()) notePage = line.page;
        inNote = true;
      } else if (c == U')') {
        if (!inNote) throw std::runtime_error(placeOf(volume, line.page) + ": a note closed that was not opened");
        inNote = false;
      } else if (inNote) {
        // The slash between the two small columns is dropped, which joins the columns in reading
        // order.
        if (c != U'/') note.push_back(c);
      } else if (c != U'\u3000') {
        // Running text after a note ends it.
        if (!note.empty()) finishNote();
        text.push_back(c);
      }
    }
  }
  // A note still open here has no closing run anywhere in the 卷.
  if (inNote) throw std::runtime_error(placeOf(volume, notePage) + ": a note left open at the end of the 卷");
  // The last note has no running text after it to trigger finishNote.
  if (!note.empty()) finishNote();
  result.textAfter = normalised(std::move(text), tables.characters);
  // This check waits until the whole 卷 is read, because a repair may match in any of its notes.
  // Rows for other 卷 are checked by their own calls.
  for (std::size_t i = 0; i < tables.repairs.size(); ++i)
    if (tables.repairs[i].volume == volume && used[i] != 1)
      throw std::runtime_error("卷 " + volume + ": the repair of " + utf8Of(tables.repairs[i].digitised) + " applies " +
                               std::to_string(used[i]) + " times, not once");
  return result;
}

}  // namespace orlenta::commentary
