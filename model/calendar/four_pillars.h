#pragma once
// The four pillars (四柱) of an instant, reckoned in Beijing time (UTC+8):
// the year changes at the exact moment of 立春, the month at each 节, the day
// by the sexagenary count of civil days, the hour by the double hour with its
// stem from the day's. Two schools take the hour 23:00–24:00: by default the
// day changes at 23:00; 晚子时 keeps the civil day's pillar until midnight
// while the hour is the next day's 子 hour.

#include <chrono>

#include "model/calendar/solar_terms.h"
#include "model/stem_branch.h"

namespace orlenta {

enum class DayChange { AtElevenPm, AtMidnight };

struct FourPillars {
  StemBranch year;
  StemBranch month;
  StemBranch day;
  StemBranch hour;

  friend bool operator==(const FourPillars&, const FourPillars&) = default;
};

// A wall-clock date and time, to the second.
struct CivilDateTime {
  int year = 0;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
};

inline constexpr std::chrono::seconds kBeijingOffset = std::chrono::hours(8);

// The instant of a wall-clock time in a zone this far ahead of UTC.
Seconds instantOf(const CivilDateTime& local, std::chrono::seconds utcOffset = kBeijingOffset);
// The wall-clock time of an instant in such a zone.
CivilDateTime civilDateTimeAt(Seconds instant, std::chrono::seconds utcOffset = kBeijingOffset);

FourPillars fourPillarsAt(Seconds instant, DayChange school = DayChange::AtElevenPm);

}  // namespace orlenta
