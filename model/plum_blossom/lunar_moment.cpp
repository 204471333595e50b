/*
 * Turns a local wall-clock date and hour into the lunar year, month, day and double hour, using
 * ICU's Chinese calendar, and renders such a moment as text. lunarMomentOf checks the time and
 * moves 23:00 onward to the next civil day. It then reads the cycle year, month, leap flag and
 * date at noon GMT of that day, and splits the cycle year into stem and branch numbers. lunarText
 * checks every field's range before it indexes the name tables. localDateTimeAt supplies the
 * wall-clock fields from an instant.
 */
#include "model/plum_blossom/lunar_moment.h"

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <array>
#include <ctime>
#include <memory>

namespace orlenta {

namespace {

constexpr std::array<const char*, 10> kStems = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};
constexpr std::array<const char*, 12> kBranches = {"子", "丑", "寅", "卯", "辰", "巳",
                                                   "午", "未", "申", "酉", "戌", "亥"};
constexpr std::array<const char*, 12> kMonths = {"正", "二", "三", "四", "五",   "六",
                                                 "七", "八", "九", "十", "十一", "十二"};
constexpr std::array<const char*, 10> kDigits = {"十", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

std::string dayName(int day) {
  // Days 10, 20 and 30 have their own names. Other days take a tens prefix and a digit: 24 gives 廿
  // and 四, 3 gives 初三, 15 gives 十五.
  if (day == 10) return "初十";
  if (day == 20) return "二十";
  if (day == 30) return "三十";
  static const std::array<const char*, 3> tens = {"初", "十", "廿"};
  return std::string(tens[static_cast<std::size_t>(day / 10)]) + kDigits[static_cast<std::size_t>(day % 10)];
}

std::optional<std::chrono::sys_days> civilDay(int year, int month, int day) {
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // ok() rejects dates that do not exist, such as February 30 or month 13, so they give null
  // instead of rolling over.
  if (!date.ok()) return std::nullopt;
  return std::chrono::sys_days(date);
}

}  // namespace

// Hour 23 gives 24/2 = 12, then 12 % 12 = 0, plus 1 = 1 (子). Hour 0 also gives 1, hour 1 gives 2
// (丑), and hour 22 gives 12 (亥).
int hourBranchOf(int hour) { return (hour + 1) / 2 % 12 + 1; }

std::optional<LunarMoment> lunarMomentOf(const LocalDateTime& local) {
  if (local.hour < 0 || local.hour > 23 || local.minute < 0 || local.minute > 59) return std::nullopt;
  std::optional<std::chrono::sys_days> day = civilDay(local.year, local.month, local.day);
  if (!day) return std::nullopt;
  // Adding a day to sys_days carries across month and year ends, so 31 December at 23:00 is read
  // as 1 January.
  if (local.hour == 23) *day += std::chrono::days(1);  // 子初 begins the next day

  // The Chinese calendar reckons its new moons and terms at UTC+8 itself; it
  // is given the calendar day alone, at noon in a zone-less (GMT) calendar,
  // so the day it reads is the user's local day whatever the user's zone.
  UErrorCode status = U_ZERO_ERROR;
  // The calendar adopts the cloned GMT zone, and the unique_ptr frees the calendar on every return
  // path.
  std::unique_ptr<icu::Calendar> calendar(
      icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), icu::Locale("zh_CN@calendar=chinese"), status));
  // A calendar whose type is not "chinese" is refused, so the date is never read from some other
  // calendar.
  if (U_FAILURE(status) || !calendar || std::string(calendar->getType()) != "chinese") return std::nullopt;
  using Millis = std::chrono::duration<double, std::milli>;
  // UDate counts milliseconds since the epoch as a double. Noon keeps the instant well inside the
  // day, away from its edges.
  const UDate noon = std::chrono::duration_cast<Millis>(day->time_since_epoch() + std::chrono::hours(12)).count();
  calendar->setTime(noon, status);
  const int cycleYear = calendar->get(UCAL_YEAR, status);  // 1 = 甲子 … 60 = 癸亥
  const int month = calendar->get(UCAL_MONTH, status) + 1;
  const bool leap = calendar->get(UCAL_IS_LEAP_MONTH, status) != 0;
  const int date = calendar->get(UCAL_DATE, status);
  // ICU calls made after a failure leave the error in status, so this one check covers all four
  // reads.
  if (U_FAILURE(status) || cycleYear < 1 || cycleYear > 60 || month < 1 || month > 12 || date < 1 || date > 30)
    return std::nullopt;

  LunarMoment moment;
  // Cycle year 41 gives (40 % 10) + 1 = 1 (甲) and (40 % 12) + 1 = 5 (辰), which is 甲辰.
  moment.yearStem = (cycleYear - 1) % 10 + 1;
  moment.yearBranch = (cycleYear - 1) % 12 + 1;
  moment.month = month;
  moment.leapMonth = leap;
  moment.day = date;
  moment.hourBranch = hourBranchOf(local.hour);
  return moment;
}

LocalDateTime localDateTimeAt(std::chrono::system_clock::time_point instant) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  std::tm fields{};
  // The conversion uses the process time zone. Seconds are dropped, since LocalDateTime keeps only
  // minutes.
  localtime_r(&seconds, &fields);
  return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour, fields.tm_min};
}

std::string lunarText(const LunarMoment& moment) {
  // Any field out of range returns an empty string before a table is indexed.
  if (moment.yearStem < 1 || moment.yearStem > 10 || moment.yearBranch < 1 || moment.yearBranch > 12 ||
      moment.month < 1 || moment.month > 12 || moment.day < 1 || moment.day > 30 || moment.hourBranch < 1 ||
      moment.hourBranch > 12)
    return {};
  std::string text = std::string(kStems[static_cast<std::size_t>(moment.yearStem - 1)]) +
                     kBranches[static_cast<std::size_t>(moment.yearBranch - 1)] + "年";
  // A leap month puts 闰 before the month name, as in 闰四月.
  if (moment.leapMonth) text += "闰";
  text += std::string(kMonths[static_cast<std::size_t>(moment.month - 1)]) + "月" + dayName(moment.day) + " " +
          kBranches[static_cast<std::size_t>(moment.hourBranch - 1)] + "时";
  return text;
}

}  // namespace orlenta
