/*
 * Parses the name readings table of EDITORIAL.md into choices keyed by character, and applies one
 * choice to a character's list of readings. readNameReadingChoices fills the map, and readingTable
 * then calls applyNameReadingChoice for each character it finds there.
 */
#include "tools/pinyin_table/name_reading_choices.h"

#include <algorithm>
#include <sstream>

namespace orlenta::tools {

namespace {

// Trims spaces only; tabs stay.
std::string trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string word; in >> word;) out.push_back(word);
  return out;
}

}  // namespace

bool readNameReadingChoices(const std::string& markdown, std::map<std::string, NameReadingChoice>& choices,
                            std::string& error) {
  // The map is cleared first, so after an error it holds the rows read before the bad one. Without
  // the begin marker it stays empty and the result is true.
  choices.clear();
  std::istringstream lines(markdown);
  std::string line;
  bool inTable = false, header = false;
  while (std::getline(lines, line)) {
    if (line.starts_with("<!-- name readings begin -->")) {
      inTable = header = true;
      continue;
    }
    if (line.starts_with("<!-- name readings end -->")) break;
    // The first table row after the begin marker is the header and the |--- separator is skipped,
    // so only data rows reach the split.
    if (!inTable || !line.starts_with("|") || line.starts_with("|---")) continue;
    if (header) {
      header = false;
      continue;
    }
    std::vector<std::string> cells;
    std::string cell;
    // Splitting starts after the leading pipe and drops the text after the last pipe, so "| 大 | da
    // | tai dai | … |" gives four cells.
    for (std::size_t i = 1; i < line.size(); ++i) {
      if (line[i] == '|') {
        cells.push_back(trimmed(cell));
        cell.clear();
      } else {
        cell.push_back(line[i]);
      }
    }
    // Exactly four cells are required, with a character and a single-word usual reading; an empty
    // third cell yields no dropped readings.
    if (cells.size() != 4 || cells[0].empty() || words(cells[1]).size() != 1) {
      error = "a name readings row without a character and one usual reading: " + line;
      return false;
    }
    // A repeated character replaces its earlier row.
    choices[cells[0]] = {cells[1], words(cells[2])};
  }
  return true;
}

bool applyNameReadingChoice(const NameReadingChoice& choice, std::vector<std::string>& readings, std::string& error) {
  const auto usual = std::find(readings.begin(), readings.end(), choice.usual);
  if (usual == readings.end()) {
    error = "the usual reading " + choice.usual + " is not among the Unihan readings";
    return false;
  }
  // rotate moves the usual reading to the front and keeps the others in order: [a, b, c] with
  // usual c becomes [c, a, b].
  std::rotate(readings.begin(), usual, usual + 1);
  for (const std::string& dropped : choice.dropped) {
    // The search skips index 0, so the usual reading is never dropped; a dropped reading equal to
    // it is reported as missing.
    const auto found = std::find(readings.begin() + 1, readings.end(), dropped);
    if (found == readings.end()) {
      error = "the dropped reading " + dropped + " is not among the Unihan readings";
      return false;
    }
    readings.erase(found);
  }
  return true;
}

}  // namespace orlenta::tools
