/*
 * Reads one named decision table out of the editorial Markdown. Lines before its begin marker are
 * ignored. The first pipe row after the marker is taken as the header and skipped, as are
 * separator rows and lines not starting with '|'. Each remaining row is split on '|' into trimmed
 * cells, which must match columns in number. The scan stops at the first end marker after the
 * begin marker.
 */
#include "tools/passage_generator/editorial_tables.h"

#include "tools/passage_generator/utf8_text.h"

#include <sstream>
#include <stdexcept>

namespace orlenta::texts {

std::vector<std::vector<std::string>> readEditorialTable(std::string_view markdown, std::string_view name,
                                                         std::size_t columns) {
  const std::string begin = "<!-- " + std::string(name) + " begin -->";
  const std::string end = "<!-- " + std::string(name) + " end -->";
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines{std::string(markdown)};
  std::string line;
  bool inTable = false, header = false, closed = false;
  while (std::getline(lines, line)) {
    if (line.starts_with(begin)) {
      inTable = header = true;
      continue;
    }
    // An end marker seen before the begin marker is ignored, so closed is set only for a table
    // that was opened.
    if (inTable && line.starts_with(end)) {
      closed = true;
      break;
    }
    if (!inTable || !line.starts_with("|") || line.starts_with("|---")) continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> row;
    std::string cell;
    // Cells are taken between pipes and anything after the last '|' is dropped, so a row's last
    // cell counts only if the row ends with '|'.
    for (std::size_t i = 1; i < line.size(); ++i) {
      if (line[i] == '|') {
        row.push_back(utf8Of(trimmed(codePointsOf(cell))));
        cell.clear();
      } else {
        cell.push_back(line[i]);
      }
    }
    if (row.size() != columns)
      throw std::runtime_error("editorial table " + std::string(name) + ": a row without " + std::to_string(columns) +
                               " cells: " + line);
    rows.push_back(std::move(row));
  }
  if (!closed) throw std::runtime_error("editorial table " + std::string(name) + " is missing or not closed");
  return rows;
}

}  // namespace orlenta::texts
