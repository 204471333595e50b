#pragma once
// One reading in the journal: a cast the user chose, when, what was asked,
// the hexagrams it gave and the user's own note.

#include <cstdint>
#include <string>

namespace orlenta {

struct Reading {
  std::int64_t id = 0;    // given by the journal when the reading is added
  std::string castAt;     // local time, "2026-12-13 22:05:31"
  std::string digits;     // the six throws, bottom first: "789678"
  std::string question;   // may be empty
  std::string benName;    // 本卦
  std::string bianName;   // 变卦; the 本卦's name when no line moves
  std::string note;       // the user's, edited later; may be empty

  friend bool operator==(const Reading&, const Reading&) = default;
};

// "水火既济 → 泽雷随", or only the 本卦's name when no line moves.
std::string hexagramsOf(const Reading& reading);

}  // namespace orlenta
