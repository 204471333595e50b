#pragma once
// One reading in the journal: a cast the user chose, when, what was asked,
// the hexagrams it gave and the user's own note.

#include <cstdint>
#include <string>

namespace orlenta {

struct Reading {
  std::int64_t id = 0;   // given by the journal when the reading is added
  std::string castAt;    // local time, "2026-12-13 22:05:31"
  std::string digits;    // the six throws, bottom first: "789678"
  std::string question;  // may be empty
  std::string benName;   // 本卦
  std::string bianName;  // 变卦; the 本卦's name when no line moves
  std::string note;      // the user's, edited later; may be empty
  // How the cast was made ("三枚硬币", "蓍草", "输入" for a typed cast, ...)
  // and, for a cast by the time, its lunar date; empty for older readings.
  // (Initialised here, so that a reading written without them stays short.)
  std::string way = {};
  std::string lunarDate = {};  // "癸卯年七月廿四 戌时"

  friend bool operator==(const Reading&, const Reading&) = default;
};

// Where a page of the journal's list ends: the next page starts below it.
struct ReadingKey {
  std::string castAt;
  std::int64_t id = 0;
};

inline ReadingKey keyOf(const Reading& reading) { return {reading.castAt, reading.id}; }

// "水火既济 → 泽雷随", or only the 本卦's name when no line moves.
std::string hexagramsOf(const Reading& reading);

}  // namespace orlenta
