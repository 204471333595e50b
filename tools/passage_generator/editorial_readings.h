#pragma once
// The editorial readings of the simplified hexagram texts, carried over into
// the traditional ones so that both scripts read the same. They are written
// as a table in data/hexagrams/EDITORIAL.md, between the lines
// "<!-- readings begin -->" and "<!-- readings end -->":
//   | hexagram | passage | base text | reading |
//   | 4 | judgement | 童蒙來求我 | 童蒙求我 |
// passage: judgement, image, line N or line_image N (N = 1..6).
#include <string>
#include <string_view>
#include <vector>

namespace orlenta::texts {

struct EditorialReading {
  int hexagram = 0;
  std::string kind;  // judgement | image | line | line_image
  int position = 0;  // 1..6 for line and line_image, else 0
  std::u32string baseText;
  std::u32string reading;
};

// Throws std::runtime_error on a malformed row or a missing table.
std::vector<EditorialReading> readEditorialReadings(std::string_view markdown);

// Replaces every occurrence of the reading's base text in the passage; throws
// when there is none, so that a stale table is noticed.
void applyReading(std::u32string& passage, const EditorialReading& reading);

}  // namespace orlenta::texts
