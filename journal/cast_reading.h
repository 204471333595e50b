#pragma once
// What is on screen for a cast: its lines, what was asked, how and when it
// was cast and, once the journal keeps it, the journal's id and note. The
// view windows own the current one and hand it on (to the reader, the
// print-outs) as a value; the journal's columns are one form of it.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "journal/reading.h"
#include "model/number_and_cast.h"

namespace orlenta {

struct CastReading {
  CoinCast cast;                               // the six lines, bottom first, and which move
  std::string question;                        // what was asked; may be empty
  std::string way = {};                        // how it was cast ("三枚硬币", "输入", ...); empty: not known
  std::string lunarDate = {};                  // for a cast by the time: "癸卯年七月廿四 戌时"
  std::string castAt = {};                     // local time, "2026-12-13 22:05:31", once saved
  std::optional<std::int64_t> journalId = {};  // once the journal keeps it
  std::string note = {};                       // the journal's, edited there
};

// A journal's reading as the value; nothing when its digits are no cast.
std::optional<CastReading> castReadingOf(const Reading& reading);

// The journal's row for the value, with the hexagrams' names as the
// database gives them (the 本卦's again for 变卦 when no line moves).
Reading readingOf(const CastReading& cast, std::string benName, std::string bianName);

// How long a cast chosen again with the same text is still the reading saved.
inline constexpr std::chrono::minutes kSameReadingSpan{10};

// Whether the cast, chosen at `now` (local time as the journal writes it,
// "2026-12-13 22:05:31"), is the saved reading chosen again: the same lines
// and question, less than kSameReadingSpan after the reading was saved. A
// cast typed again to read it once more is then not saved a second time.
bool repeatsSavedReading(const CastReading& cast, const Reading& saved, const std::string& now);

}  // namespace orlenta
