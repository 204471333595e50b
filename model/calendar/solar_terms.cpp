/*
 * Finds the moments of the 24 solar terms and which 节 is in force at an instant. Term 0 is 小寒, and
 * each later term lies 15° further along the sun's apparent longitude. A term's moment comes from
 * Newton's steps on apparentSolarLongitude in TT, which deltaTSeconds then turns into UT and the
 * code into Unix seconds. monthTermInForce and nextMonthTerm use only the even terms, the 节, of
 * the instant's UTC year and of the year before.
 */
#include "model/calendar/solar_terms.h"

#include <array>
#include <cmath>
#include <string_view>

#include "model/calendar/delta_t.h"
#include "model/calendar/solar_longitude.h"

namespace orlenta {

namespace {

constexpr std::array<std::string_view, 24> kNames = {"小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨",
                                                     "立夏", "小满", "芒种", "夏至", "小暑", "大暑", "立秋", "处暑",
                                                     "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

constexpr double kUnixEpochJulianDay = 2440587.5;
constexpr double kSecondsPerDay = 86400.0;
constexpr double kTropicalYearDays = 365.2422;

double decimalYearOf(double julianDay) { return 2000.0 + (julianDay - 2451545.0) / 365.25; }

// The signed difference a − b in degrees, in (−180, 180].
double angleDifference(double a, double b) {
  // fmod leaves a value in (−360, 360), which the two shifts bring into (−180, 180]: a = 1 and b =
  // 359 give −358, then 2.
  double d = std::fmod(a - b, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}

}  // namespace

// Any integer wraps onto the 24 names: −1 gives 冬至 and 24 gives 小寒.
std::string solarTermName(int term) { return std::string(kNames[static_cast<std::size_t>(((term % 24) + 24) % 24)]); }

// 小寒 (0) lies at 285°, 立春 (2) at 315°, 春分 (5) at 0° and 冬至 (23) at 270°.
double solarTermLongitude(int term) { return std::fmod(285.0 + 15.0 * term, 360.0); }

bool isMonthTerm(int term) { return term % 2 == 0; }

// 小寒 (0) gives branch 1, 立春 (2) gives branch 2, the 寅 month, and 大雪 (22) gives branch 0.
int monthBranchOfTerm(int term) { return (1 + term / 2) % 12; }

double solarTermUnixSeconds(int year, int term) {
  const double target = solarTermLongitude(term);
  // A first guess: 小寒 near 5 January, each term about a 24th of a year on.
  const double january5 =
      kUnixEpochJulianDay +
      static_cast<double>(std::chrono::sys_days(std::chrono::year_month_day(std::chrono::year(year),
                                                                            std::chrono::January, std::chrono::day(5)))
                              .time_since_epoch()
                              .count());
  // Each term adds about 15.22 days, so the first guess for 立春 (2) falls near 4 February.
  double julianEphemerisDay = january5 + term * kTropicalYearDays / 24.0;
  // Newton's steps with the sun's mean motion; each gains several digits.
  for (int step = 0; step < 20; ++step) {
    const double correction =
        angleDifference(target, apparentSolarLongitude(julianEphemerisDay)) * kTropicalYearDays / 360.0;
    julianEphemerisDay += correction;
    // A step of 1e-9 day is under a tenth of a millisecond; the 20-step cap bounds the loop if it
    // never gets that small.
    if (std::abs(correction) < 1e-9) break;
  }
  // The root is in TT, and subtracting ΔT turns it into UT before it is converted to Unix seconds.
  const double julianDay = julianEphemerisDay - deltaTSeconds(decimalYearOf(julianEphemerisDay)) / kSecondsPerDay;
  return (julianDay - kUnixEpochJulianDay) * kSecondsPerDay;
}

Seconds solarTermMoment(int year, int term) {
  return Seconds(std::chrono::seconds(static_cast<long long>(std::llround(solarTermUnixSeconds(year, term)))));
}

TermMoment monthTermInForce(Seconds instant) {
  const int year = static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(instant)).year());
  // Before this year's 小寒, the 节 in force is the 大雪 of the previous December.
  TermMoment found{year - 1, 22, solarTermMoment(year - 1, 22)};  // 大雪 of the year before
  for (int term = 0; term < 24; term += 2) {
    const Seconds moment = solarTermMoment(year, term);
    // The 节 rise through the year, so the first one not yet reached ends the scan, and found keeps
    // the last one passed. A single call may compute up to 13 terms.
    if (moment > instant) break;
    found = {year, term, moment};
  }
  return found;
}

TermMoment nextMonthTerm(Seconds instant) {
  const TermMoment now = monthTermInForce(instant);
  const int year = now.term == 22 ? now.year + 1 : now.year;
  // After 大雪 (22) comes 小寒 (0) of the next year.
  const int term = (now.term + 2) % 24;
  return {year, term, solarTermMoment(year, term)};
}

}  // namespace orlenta
