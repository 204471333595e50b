/*
 * Reads the simplified-reading corrections from the editorial table and applies them to simplified
 * passages, counting how often each row is used.
 */
#include "tools/passage_generator/simplified_readings.h"

#include "tools/passage_generator/editorial_tables.h"

#include <stdexcept>

namespace orlenta::texts {

std::vector<SimplifiedReading> readSimplifiedReadings(std::string_view markdown, const SimplifiedConverter& converter) {
  std::vector<SimplifiedReading> readings;
  for (const auto& row : readEditorialTable(markdown, "simplified", 3)) {
    if (row[0].empty() || row[1].empty()) throw std::runtime_error("simplified readings: a row with an empty cell");
    readings.push_back({converter.toSimplified(row[0]), row[1], 0});
  }
  return readings;
}

std::string withSimplifiedReadings(std::string simplified, std::vector<SimplifiedReading>& readings) {
  for (SimplifiedReading& reading : readings) {
    for (auto at = simplified.find(reading.converted); at != std::string::npos;
         at = simplified.find(reading.converted, at + reading.simplified.size())) {
      simplified.replace(at, reading.converted.size(), reading.simplified);
      ++reading.uses;
    }
  }
  return simplified;
}

}  // namespace orlenta::texts
