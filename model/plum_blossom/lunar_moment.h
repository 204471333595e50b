#pragma once
// The moment of a 梅花 cast in the Chinese lunar calendar, as almanacs give
// it for the user's local calendar day: the year's earthly branch, the month
// (a leap month counts as the month it repeats), the day and the double hour.
// From 23:00 the 子时 belongs to the next day: the traditional day begins at
// 子初, so the date is that of the following calendar day.

#include <chrono>
#include <optional>
#include <string>

namespace orlenta {

// A wall-clock date and time in the user's own time zone.
struct LocalDateTime {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
};

struct LunarMoment {
  int yearStem = 0;    // 甲 1 … 癸 10
  int yearBranch = 0;  // 子 1 … 亥 12: the 年数
  int month = 0;       // 1..12: the 月数, a leap month counting as the month it repeats
  bool leapMonth = false;
  int day = 0;         // 1..30: the 日数
  int hourBranch = 0;  // 子 1 (23:00–00:59) … 亥 12 (21:00–22:59): the 时数
};

// 子 1 for 23:00–00:59, 丑 2 for 01:00–02:59, … 亥 12 for 21:00–22:59.
int hourBranchOf(int hour);

// The lunar moment of a local date and time; null for a date or time that
// does not exist or that the calendar cannot reckon.
std::optional<LunarMoment> lunarMomentOf(const LocalDateTime& local);

// The wall-clock date and time of an instant in the process's time zone (TZ).
LocalDateTime localDateTimeAt(std::chrono::system_clock::time_point instant);

// "癸卯年七月廿四 戌时", "庚子年闰四月初一 子时", "甲辰年正月初一 午时".
std::string lunarText(const LunarMoment& moment);

}  // namespace orlenta
