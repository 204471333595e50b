// The four pillars: at the exact moments of 立春 and the 节, through the hour
// of 子 in both schools, and from a zone other than Beijing's.

#include <gtest/gtest.h>

#include <string>

#include "model/calendar/four_pillars.h"

namespace orlenta {
namespace {

using std::chrono::hours;
using std::chrono::seconds;

std::string pillarsText(const FourPillars& pillars) {
  return stemBranchName(pillars.year) + " " + stemBranchName(pillars.month) + " " + stemBranchName(pillars.day) + " " +
         stemBranchName(pillars.hour);
}

TEST(FourPillars, AtKnownMoments) {
  struct Row {
    CivilDateTime beijing;
    const char* pillars;
  };
  const Row rows[] = {
      {{2025, 1, 1, 8, 0, 0}, "甲辰 丙子 庚午 庚辰"},
      // 立春 2024 fell at 16:27: a cast at 16:50 is in 甲辰年 丙寅月.
      {{2024, 2, 4, 16, 50, 0}, "甲辰 丙寅 戊戌 庚申"},
      {{2024, 2, 10, 12, 0, 0}, "甲辰 丙寅 甲辰 庚午"},
      {{1984, 3, 1, 0, 30, 0}, "甲子 丙寅 甲午 甲子"},
      {{2000, 1, 1, 12, 0, 0}, "己卯 丙子 戊午 戊午"},
  };
  for (const Row& row : rows) EXPECT_EQ(pillarsText(fourPillarsAt(instantOf(row.beijing))), row.pillars) << row.pillars;
}

TEST(FourPillars, YearAndMonthChangeAtTheExactSecondOfTheirTerm) {
  struct Row {
    int year;
    int term;
    const char* before;
    const char* after;
  };
  const Row rows[] = {
      {2024, kSpringBegins, "癸卯 乙丑", "甲辰 丙寅"},  // 立春: year and month
      {2024, 4, "甲辰 丙寅", "甲辰 丁卯"},              // 惊蛰: the month only
      {2025, 0, "甲辰 丙子", "甲辰 丁丑"},              // 小寒: 丑 month, still the old year
      {2013, kSpringBegins, "壬辰 癸丑", "癸巳 甲寅"},
  };
  for (const Row& row : rows) {
    const Seconds moment = solarTermMoment(row.year, row.term);
    const FourPillars before = fourPillarsAt(moment - seconds(1));
    const FourPillars after = fourPillarsAt(moment);
    EXPECT_EQ(stemBranchName(before.year) + " " + stemBranchName(before.month), row.before) << row.year << row.term;
    EXPECT_EQ(stemBranchName(after.year) + " " + stemBranchName(after.month), row.after) << row.year << row.term;
  }
}

TEST(FourPillars, TheHourOfZiInBothSchools) {
  struct Row {
    CivilDateTime beijing;
    const char* byDefault;  // the day changes at 23:00
    const char* lateZi;     // 晚子时: the civil day's pillar until midnight
  };
  const Row rows[] = {
      {{2025, 1, 1, 22, 59, 59}, "庚午 丁亥", "庚午 丁亥"}, {{2025, 1, 1, 23, 0, 0}, "辛未 戊子", "庚午 戊子"},
      {{2025, 1, 1, 23, 59, 59}, "辛未 戊子", "庚午 戊子"}, {{2025, 1, 2, 0, 0, 0}, "辛未 戊子", "辛未 戊子"},
      {{2025, 1, 2, 1, 0, 0}, "辛未 己丑", "辛未 己丑"},
  };
  for (const Row& row : rows) {
    const Seconds instant = instantOf(row.beijing);
    const FourPillars byDefault = fourPillarsAt(instant, DayChange::AtElevenPm);
    const FourPillars lateZi = fourPillarsAt(instant, DayChange::AtMidnight);
    EXPECT_EQ(stemBranchName(byDefault.day) + " " + stemBranchName(byDefault.hour), row.byDefault)
        << row.beijing.hour << ":" << row.beijing.minute;
    EXPECT_EQ(stemBranchName(lateZi.day) + " " + stemBranchName(lateZi.hour), row.lateZi)
        << row.beijing.hour << ":" << row.beijing.minute;
  }
}

TEST(FourPillars, ACastElsewhereIsReckonedInBeijingTime) {
  // 01:00 in Paris (UTC+1) and 19:00 the day before in New York (UTC−5) are
  // both 08:00 in Beijing.
  const Seconds paris = instantOf({2025, 1, 1, 1, 0, 0}, hours(1));
  const Seconds newYork = instantOf({2024, 12, 31, 19, 0, 0}, -hours(5));
  EXPECT_EQ(paris, newYork);
  EXPECT_EQ(pillarsText(fourPillarsAt(paris)), "甲辰 丙子 庚午 庚辰");
  const CivilDateTime beijing = civilDateTimeAt(paris);
  EXPECT_EQ(beijing.day, 1);
  EXPECT_EQ(beijing.hour, 8);
}

}  // namespace
}  // namespace orlenta
