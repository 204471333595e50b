/*
 * Parses the character, repair and placement tables out of the editorial Markdown and applies
 * readings to texts. tableRows picks out each table's data rows between its markers, and cells and
 * quotedCell split a row at unquoted bars. readEditorialTables checks the shape of each row before
 * keeping it. applyReadings and normalised then replace forms in table order.
 */
#include "tools/commentary_generator/editorial_tables.h"

#include "tools/passage_generator/utf8_text.h"

#include <sstream>
#include <stdexcept>

namespace orlenta::commentary {
namespace {

// The cells of a table row; a cell in backquotes keeps its blanks.
std::vector<std::u32string> cells(const std::string& row) {
  std::vector<std::u32string> out;
  const std::u32string text = codePointsOf(row);
  std::u32string cell;
  bool quoted = false;
  // Starting at 1 skips the row's leading bar. Text after the last bar is never pushed, so "| a |
  // b | c |" gives three cells.
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char32_t c = text[i];
    if (c == U'`') {
      quoted = !quoted;
      continue;
    }
    if (c == U'|' && !quoted) {
      out.push_back(cell);
      cell.clear();
    } else {
      cell.push_back(c);
    }
  }
  return out;
}

std::u32string trimmedCell(const std::u32string& cell) {
  std::size_t begin = 0, end = cell.size();
  while (begin < end && cell[begin] == U' ') ++begin;
  while (end > begin && cell[end - 1] == U' ') --end;
  return cell.substr(begin, end - begin);
}

// The raw cell of a backquoted text: what lies between the backquotes.
std::u32string quotedCell(const std::string& row, int index) {
  const std::u32string text = codePointsOf(row);
  // The leading bar moves column from -1 to 0, and the bar that closes the indexed column returns
  // the cell. The cell holds only what was inside backquotes, blanks included: index 1 of "| 007 |
  // `x  y` | …" gives "x  y".
  int column = -1;
  bool quoted = false;
  std::u32string cell;
  for (const char32_t c : text) {
    if (c == U'`') {
      quoted = !quoted;
      continue;
    }
    if (c == U'|' && !quoted) {
      if (column == index) return cell;
      ++column;
      cell.clear();
    } else if (quoted) {
      cell.push_back(c);
    }
  }
  // This is reached only when the row has too few unquoted bars to close the indexed column.
  throw std::runtime_error("EDITORIAL.md: a repair without its quoted text: " + row);
}

std::vector<std::string> tableRows(std::string_view markdown, const std::string& name) {
  std::istringstream lines{std::string(markdown)};
  std::string line;
  std::vector<std::string> rows;
  bool inTable = false, found = false;
  while (std::getline(lines, line)) {
    if (line.starts_with("<!-- " + name + " begin -->")) {
      inTable = found = true;
      continue;
    }
    if (line.starts_with("<!-- " + name + " end -->")) break;
    // Header and separator rows are skipped by how they begin. Only the first table with this name
    // is read, and a missing end marker reads on to the end of the document.
    if (inTable && line.starts_with("|") && !line.starts_with("|---") && !line.starts_with("| form") &&
        !line.starts_with("| 卷") && !line.starts_with("| quoted"))
      rows.push_back(line);
  }
  if (!found) throw std::runtime_error("EDITORIAL.md: no table between the " + name + " markers");
  return rows;
}

}  // namespace

EditorialTables readEditorialTables(std::string_view markdown) {
  EditorialTables tables;
  for (const auto& row : tableRows(markdown, "characters")) {
    const auto cell = cells(row);
    if (cell.size() != 3 || trimmedCell(cell[0]).empty() || trimmedCell(cell[2]).empty())
      throw std::runtime_error("EDITORIAL.md: a character row without form, standard and reason: " + row);
    // The standard cell may be empty, so a row can delete its form outright.
    tables.characters.push_back({trimmedCell(cell[0]), trimmedCell(cell[1])});
  }
  for (const auto& row : tableRows(markdown, "repairs")) {
    const auto cell = cells(row);
    if (cell.size() != 4 || trimmedCell(cell[3]).empty())
      throw std::runtime_error("EDITORIAL.md: a repair row without 卷, texts and reason: " + row);
    ColumnRepair repair;
    repair.volume = utf8Of(trimmedCell(cell[0]));
    // The repair texts come from quotedCell, which keeps blanks at their edges that trimmedCell
    // would strip. Those blanks are part of the column gap the repair must match in the note.
    repair.digitised = quotedCell(row, 1);
    repair.repaired = quotedCell(row, 2);
    tables.repairs.push_back(std::move(repair));
  }
  for (const auto& row : tableRows(markdown, "placement")) {
    const auto cell = cells(row);
    if (cell.size() != 3 || trimmedCell(cell[0]).empty() || trimmedCell(cell[1]).empty() ||
        trimmedCell(cell[2]).empty())
      throw std::runtime_error("EDITORIAL.md: a placement row without quotation, reading and reason: " + row);
    tables.placement.push_back({trimmedCell(cell[0]), trimmedCell(cell[1])});
  }
  return tables;
}

void applyReadings(std::u32string& text, const std::vector<CharacterReading>& readings, std::vector<int>& uses) {
  for (std::size_t i = 0; i < readings.size(); ++i) {
    const auto& reading = readings[i];
    // Rows apply in table order, so a later row sees the output of earlier rows. The next search
    // starts after the inserted standard, so a standard that contains its form is not replaced
    // again. For example, form A with standard AB turns "AA" into "ABAB".
    std::size_t at = text.find(reading.form);
    while (at != std::u32string::npos) {
      text.replace(at, reading.form.size(), reading.standard);
      ++uses[i];
      at = text.find(reading.form, at + reading.standard.size());
    }
  }
}

std::u32string normalised(std::u32string text, const std::vector<CharacterReading>& characters) {
  // The counts are discarded here; only the placement use check in main inspects counts.
  std::vector<int> uses(characters.size(), 0);
  applyReadings(text, characters, uses);
  return text;
}

}  // namespace orlenta::commentary
