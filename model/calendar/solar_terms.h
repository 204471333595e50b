#pragma once
// The 24 节气 and their moments: when the sun's apparent longitude of date
// reaches a multiple of 15°. Terms are numbered in the order a Gregorian
// year meets them: 小寒 0 (285°), 大寒 1, 立春 2 (315°) … 冬至 23 (270°). The
// even ones are the 节 that begin the months: 小寒 丑, 立春 寅 … 大雪 子.

#include <chrono>
#include <string>

namespace orlenta {

using Seconds = std::chrono::sys_seconds;

inline constexpr int kSpringBegins = 2;  // 立春

// "小寒" … "冬至".
std::string solarTermName(int term);
// 285° for 小寒, 315° for 立春, 270° for 冬至.
double solarTermLongitude(int term);
bool isMonthTerm(int term);  // a 节
// The month branch a 节 begins: 小寒 丑 1, 立春 寅 2 … 大雪 子 0.
int monthBranchOfTerm(int term);

// The moment (UTC) of a term of a Gregorian year, as seconds since the Unix
// epoch with their fraction.
double solarTermUnixSeconds(int year, int term);
// The same, to the nearest second.
Seconds solarTermMoment(int year, int term);

struct TermMoment {
  int year = 0;
  int term = 0;
  Seconds moment;
};

// The 节 in force at an instant (the latest at or before it) and the next.
TermMoment monthTermInForce(Seconds instant);
TermMoment nextMonthTerm(Seconds instant);

}  // namespace orlenta
