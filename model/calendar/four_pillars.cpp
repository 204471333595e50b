#include "model/calendar/four_pillars.h"

namespace orlenta {

namespace {

using namespace std::chrono;

// 1970-01-01 was a 辛巳 day, the 18th of the sixty.
constexpr long long kUnixEpochDayIndex = 17;

long long sexagenaryDayOf(sys_days civilDay) { return kUnixEpochDayIndex + civilDay.time_since_epoch().count(); }

}  // namespace

Seconds instantOf(const CivilDateTime& local, seconds utcOffset) {
  const sys_days day{year_month_day(year(local.year), month(static_cast<unsigned>(local.month)),
                                    std::chrono::day(static_cast<unsigned>(local.day)))};
  return Seconds(day) + hours(local.hour) + minutes(local.minute) + seconds(local.second) - utcOffset;
}

CivilDateTime civilDateTimeAt(Seconds instant, seconds utcOffset) {
  const Seconds wall = instant + utcOffset;
  const sys_days day = floor<days>(wall);
  const year_month_day date(day);
  const hh_mm_ss<seconds> time(wall - day);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count())};
}

FourPillars fourPillarsAt(Seconds instant, DayChange school) {
  FourPillars pillars;

  // The year of 立春: the Beijing civil year once its 立春 has passed.
  const CivilDateTime beijing = civilDateTimeAt(instant);
  const int springYear = instant >= solarTermMoment(beijing.year, kSpringBegins) ? beijing.year : beijing.year - 1;
  pillars.year = sexagenaryPair(springYear - 1984);  // 1984 was 甲子

  // The month of the 节 in force; 寅 month's stem follows the year's: 甲己 丙寅 ….
  const int monthBranch = monthBranchOfTerm(monthTermInForce(instant).term);
  const int monthsFromTiger = (monthBranch - 2 + 12) % 12;
  pillars.month = {(pillars.year.stem * 2 + 2 + monthsFromTiger) % 10, monthBranch};

  // The hour 23:00–24:00 is the next day's 子 hour in both schools.
  const sys_days civilDay = floor<days>(instant + kBeijingOffset);
  const bool lateRat = beijing.hour == 23;
  const StemBranch nextDayOrToday = sexagenaryPair(sexagenaryDayOf(civilDay) + (lateRat ? 1 : 0));
  pillars.day = lateRat && school == DayChange::AtMidnight ? sexagenaryPair(sexagenaryDayOf(civilDay)) : nextDayOrToday;
  const int hourBranch = ((beijing.hour + 1) / 2) % 12;
  pillars.hour = {(nextDayOrToday.stem * 2 + hourBranch) % 10, hourBranch};
  return pillars;
}

}  // namespace orlenta
