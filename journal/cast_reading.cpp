/*
 * Converts between the journal's Reading rows and CastReading values, copying field for field. It
 * also decides whether a cast repeats a saved reading: the lines and question must match, and the
 * times must be less than kSameReadingSpan apart.
 */
#include "journal/cast_reading.h"

#include <cstdio>

namespace orlenta {

namespace {

// The seconds since 1970 of a local time "yyyy-MM-dd HH:mm:ss", counted as
// if it were UTC: differences of two such times are right.
std::optional<std::chrono::seconds> secondsOf(const std::string& time) {
  int year = 0;
  unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char end = 0;
  // The trailing %c only fills when something follows the seconds. "2026-12-13 22:05:31x" gives 7
  // conversions and is rejected; exactly 6 means the text ends there.
  if (std::sscanf(time.c_str(), "%4d-%2u-%2u %2u:%2u:%2u%c", &year, &month, &day, &hour, &minute, &second, &end) != 6)
    return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  // date.ok() rejects days that do not exist, such as 2026-02-30.
  if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return std::chrono::sys_days(date).time_since_epoch() + std::chrono::hours(hour) + std::chrono::minutes(minute) +
         std::chrono::seconds(second);
}

}  // namespace

std::optional<CastReading> castReadingOf(const Reading& reading) {
  // Six digits exactly: the journal keeps no names after them.
  const std::optional<CoinCast> cast = reading.digits.size() == 6 ? coinCastIn(reading.digits) : std::nullopt;
  if (!cast) return std::nullopt;
  CastReading value{*cast, reading.question};
  value.way = reading.way;
  value.lunarDate = reading.lunarDate;
  value.castAt = reading.castAt;
  value.journalId = reading.id;
  value.note = reading.note;
  return value;
}

Reading readingOf(const CastReading& cast, std::string benName, std::string bianName) {
  Reading reading;
  // A cast the journal does not keep yet gets id 0.
  reading.id = cast.journalId.value_or(0);
  reading.castAt = cast.castAt;
  reading.digits = cast.cast.digits();
  reading.question = cast.question;
  reading.benName = std::move(benName);
  reading.bianName = std::move(bianName);
  reading.note = cast.note;
  reading.way = cast.way;
  reading.lunarDate = cast.lunarDate;
  return reading;
}

bool repeatsSavedReading(const CastReading& cast, const Reading& saved, const std::string& now) {
  if (saved.digits != cast.cast.digits() || saved.question != cast.question) return false;
  const std::optional<std::chrono::seconds> savedAt = secondsOf(saved.castAt);
  const std::optional<std::chrono::seconds> chosenAt = secondsOf(now);
  // A time that cannot be read never counts as a repeat, so the cast is saved again.
  if (!savedAt || !chosenAt) return false;
  const std::chrono::seconds elapsed = *chosenAt - *savedAt;
  // A saved time later than now is no repeat. Saved at 22:05:31 and chosen at 22:15:30, 599 s is
  // under 600 s: a repeat. At 22:15:31, 600 s is not.
  return elapsed >= std::chrono::seconds(0) && elapsed < kSameReadingSpan;
}

}  // namespace orlenta
