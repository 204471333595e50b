/*
 * Parses the readings table of the editorial file into EditorialReading records and applies one
 * record to one passage. readEditorialReadings scans the lines between the begin and end markers
 * and skips the header and separator rows. It splits each row into four cells and checks the
 * hexagram number and passage kind. applyReading then replaces every occurrence of a record's base
 * text in the passage that record targets.
 */
#include "tools/passage_generator/editorial_readings.h"

#include "tools/passage_generator/utf8_text.h"

#include <sstream>
#include <stdexcept>

namespace orlenta::texts {
namespace {

// Splits on '|' starting after the leading pipe; text after the last '|' is dropped, so "| a | b
// |" yields two cells.
std::vector<std::string> cells(const std::string& row) {
  std::vector<std::string> out;
  std::string cell;
  for (std::size_t i = 1; i < row.size(); ++i) {
    if (row[i] == '|') {
      out.push_back(utf8Of(trimmed(codePointsOf(cell))));
      cell.clear();
    } else {
      cell.push_back(row[i]);
    }
  }
  return out;
}

}  // namespace

std::vector<EditorialReading> readEditorialReadings(std::string_view markdown) {
  std::vector<EditorialReading> readings;
  std::istringstream lines{std::string(markdown)};
  std::string line;
  bool inTable = false, found = false;
  while (std::getline(lines, line)) {
    // found is set by the begin marker alone, so a table with no rows is accepted and returns an
    // empty vector.
    if (line.starts_with("<!-- readings begin -->")) {
      inTable = found = true;
      continue;
    }
    // The first end marker stops the scan even before any begin marker; found then stays false and
    // the call throws.
    if (line.starts_with("<!-- readings end -->")) break;
    if (!inTable || !line.starts_with("|") || line.starts_with("|---") || line.starts_with("| hexagram")) continue;
    const auto row = cells(line);
    if (row.size() != 4) throw std::runtime_error("editorial readings: a row without four cells: " + line);
    EditorialReading reading;
    reading.hexagram = std::stoi(row[0]);
    std::istringstream passage(row[1]);
    passage >> reading.kind >> reading.position;
    const bool numbered = reading.kind == "line" || reading.kind == "line_image";
    const bool known = numbered || reading.kind == "judgement" || reading.kind == "image";
    if (reading.hexagram < 1 || reading.hexagram > 64 || !known ||
        (numbered && (reading.position < 1 || reading.position > 6)))
      throw std::runtime_error("editorial readings: a row with an unknown passage: " + line);
    reading.baseText = codePointsOf(row[2]);
    reading.reading = codePointsOf(row[3]);
    if (reading.baseText.empty()) throw std::runtime_error("editorial readings: a row without its base text: " + line);
    readings.push_back(std::move(reading));
  }
  if (!found) throw std::runtime_error("editorial readings: no table between the readings markers");
  return readings;
}

void applyReading(std::u32string& passage, const EditorialReading& reading) {
  std::size_t at = passage.find(reading.baseText);
  if (at == std::u32string::npos)
    throw std::runtime_error("editorial reading " + utf8Of(reading.baseText) + " -> " + utf8Of(reading.reading) +
                             " not found in hexagram " + std::to_string(reading.hexagram) + " " + reading.kind + " " +
                             std::to_string(reading.position));
  while (at != std::u32string::npos) {
    passage.replace(at, reading.baseText.size(), reading.reading);
    // Searching again after the inserted reading keeps a reading that contains its own base text
    // from being replaced again; e.g. 求我 → 來求我 is applied once per match.
    at = passage.find(reading.baseText, at + reading.reading.size());
  }
}

}  // namespace orlenta::texts
