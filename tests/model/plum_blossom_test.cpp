// 梅花易数: local moments turned into the lunar dates almanacs give (leap
// months, the lunar new year, the 子时 from 23:00, users outside UTC+8), the
// classic's worked casts by time and by numbers, and 体/用 with the 互卦 and
// 变卦 trigrams.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "model/plum_blossom/lunar_moment.h"
#include "model/plum_blossom/plum_cast.h"

namespace orlenta {
namespace {

using namespace std::chrono;

std::string lunarTextOf(const LocalDateTime& local) {
  const std::optional<LunarMoment> moment = lunarMomentOf(local);
  return moment ? lunarText(*moment) : "(none)";
}

TEST(LunarMoment, LocalDaysBecomeTheAlmanacsLunarDates) {
  const struct {
    LocalDateTime local;
    const char* lunar;
  } cases[] = {
      {{2001, 9, 19, 10, 0}, "辛巳年八月初三 巳时"},
      {{2023, 9, 8, 20, 30}, "癸卯年七月廿四 戌时"},
      // 2020 repeats its fourth month.
      {{2020, 5, 22, 12, 0}, "庚子年四月三十 午时"},
      {{2020, 5, 23, 12, 0}, "庚子年闰四月初一 午时"},
      {{2020, 6, 20, 12, 0}, "庚子年闰四月廿九 午时"},
      {{2020, 6, 21, 12, 0}, "庚子年五月初一 午时"},
      // The lunar new year's eve and day; the year turns with the day.
      {{2023, 1, 21, 12, 0}, "壬寅年十二月三十 午时"},
      {{2023, 1, 22, 12, 0}, "癸卯年正月初一 午时"},
      // Around midnight: the 子时 from 23:00 belongs to the next day.
      {{2023, 1, 21, 22, 59}, "壬寅年十二月三十 亥时"},
      {{2023, 1, 21, 23, 0}, "癸卯年正月初一 子时"},
      {{2023, 1, 22, 0, 59}, "癸卯年正月初一 子时"},
      {{2023, 1, 22, 1, 0}, "癸卯年正月初一 丑时"},
      {{2023, 12, 31, 23, 30}, "癸卯年十一月二十 子时"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lunarTextOf(c.local), c.lunar)
        << c.local.year << "-" << c.local.month << "-" << c.local.day << " " << c.local.hour << ":" << c.local.minute;
  }
}

TEST(LunarMoment, CountsTheLeapMonthAsTheMonthItRepeats) {
  const std::optional<LunarMoment> leap = lunarMomentOf({2020, 6, 1, 8, 0});
  ASSERT_TRUE(leap);
  EXPECT_EQ(leap->yearBranch, 1);  // 子
  EXPECT_EQ(leap->month, 4);
  EXPECT_TRUE(leap->leapMonth);
  EXPECT_EQ(leap->day, 10);
  EXPECT_EQ(leap->hourBranch, 5);  // 辰
}

TEST(LunarMoment, HoursFallIntoTheirDoubleHours) {
  const struct {
    int hour;
    int branch;
  } cases[] = {{23, 1}, {0, 1}, {1, 2}, {2, 2}, {3, 3}, {10, 6}, {11, 7}, {12, 7}, {20, 11}, {21, 12}, {22, 12}};
  for (const auto& c : cases) EXPECT_EQ(hourBranchOf(c.hour), c.branch) << c.hour;
}

TEST(LunarMoment, ImpossibleMomentsHaveNone) {
  for (const LocalDateTime& local : {LocalDateTime{2023, 2, 29, 12, 0}, LocalDateTime{2023, 13, 1, 12, 0},
                                     LocalDateTime{2023, 1, 1, 24, 0}, LocalDateTime{2023, 1, 1, 12, 60}}) {
    EXPECT_EQ(lunarMomentOf(local), std::nullopt) << local.month << "-" << local.day << " " << local.hour;
  }
}

// The process's time zone for one test, restored after it.
class TimeZoneScope {
 public:
  explicit TimeZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZoneScope() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

TEST(LunarMoment, UsersOutsideChinaCountTheirOwnDayAndHour) {
  const struct {
    const char* zone;
    sys_seconds instant;
    const char* lunar;
  } cases[] = {
      // 20:30 in New York is 08:30 of the next day in Beijing (廿五 辰时).
      {"America/New_York", sys_days{2023y / 9 / 9} + 0h + 30min, "癸卯年七月廿四 戌时"},
      // 23:30 in Tokyo is 22:30 in Beijing (廿四 亥时): Tokyo's 子时 is the next day's.
      {"Asia/Tokyo", sys_days{2023y / 9 / 8} + 14h + 30min, "癸卯年七月廿五 子时"},
      {"UTC", sys_days{2023y / 1 / 21} + 23h, "癸卯年正月初一 子时"},
  };
  for (const auto& c : cases) {
    const TimeZoneScope zone(c.zone);
    EXPECT_EQ(lunarTextOf(localDateTimeAt(c.instant)), c.lunar) << c.zone;
  }
}

struct Expected {
  const char* upper;
  const char* lower;
  int movingLine;
  const char* digits;
};

void expectCast(const PlumCast& cast, const Expected& expected) {
  EXPECT_EQ(trigramOfNumber(cast.upper)->name, expected.upper);
  EXPECT_EQ(trigramOfNumber(cast.lower)->name, expected.lower);
  EXPECT_EQ(cast.movingLine, expected.movingLine);
  EXPECT_EQ(castDigits(cast), expected.digits);
}

TEST(PlumCast, ByTimeFromTheWorkedExamples) {
  const struct {
    LunarMoment moment;
    Expected expected;
  } cases[] = {
      // 辛巳年八月初三 巳时: 天山遁, fifth line.
      {{8, 6, 8, false, 3, 6}, {"乾", "艮", 5, "887797"}},
      // 癸卯年七月廿四 戌时: 火水未济, fourth line.
      {{10, 4, 7, false, 24, 11}, {"离", "坎", 4, "878987"}},
      // 壬申年四月十一 巳时: 地水师, top line (a remainder of 0 gives 坤 and the sixth line).
      {{9, 9, 4, false, 11, 6}, {"坤", "坎", 6, "878886"}},
      // 辰年十二月十七 申时, the 观梅占: 泽火革, first line.
      {{1, 5, 12, false, 17, 9}, {"兑", "离", 1, "987778"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(lunarText(c.moment));
    expectCast(castByTime(c.moment), c.expected);
  }
}

TEST(PlumCast, ByTimeCountsALeapMonthAsItsMonth) {
  const std::optional<LunarMoment> leap = lunarMomentOf({2020, 6, 1, 8, 0});   // 子年闰四月初十 辰时
  const std::optional<LunarMoment> plain = lunarMomentOf({2020, 5, 2, 8, 0});  // 子年四月初十 辰时
  ASSERT_TRUE(leap && plain);
  EXPECT_EQ(lunarText(*plain), "庚子年四月初十 辰时");
  // 1 + 4 + 10 = 15: 艮 above; + 5 = 20: 震 below, the second line (山雷颐).
  expectCast(castByTime(*leap), {"艮", "震", 2, "768887"});
  expectCast(castByTime(*plain), {"艮", "震", 2, "768887"});
}

TEST(PlumCast, ByTheUsersNumbersAndTheHour) {
  const struct {
    int first;
    int second;
    int hourBranch;
    Expected expected;
  } cases[] = {
      {3, 5, 7, {"离", "巽", 3, "879787"}},     // 午时: 火风鼎, 3 + 5 + 7 = 15, third line
      {8, 16, 12, {"坤", "坤", 6, "888886"}},   // remainders 0: 坤 and the sixth line
      {9999, 1, 1, {"艮", "乾", 5, "777867"}},  // 9999 mod 8 = 7; 9999 + 1 + 1 = 10001, fifth line
      {1, 2, 10, {"乾", "兑", 1, "978777"}},    // 天泽履, 1 + 2 + 10 = 13, first line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " " + std::to_string(c.second) + " " + std::to_string(c.hourBranch));
    const std::optional<PlumCast> cast = castByNumbers(c.first, c.second, c.hourBranch);
    ASSERT_TRUE(cast);
    expectCast(*cast, c.expected);
  }
  const struct {
    int first, second, hourBranch;
  } refused[] = {{0, 5, 7}, {3, 0, 7}, {10000, 5, 7}, {3, -5, 7}, {3, 5, 0}, {3, 5, 13}};
  for (const auto& c : refused)
    EXPECT_EQ(castByNumbers(c.first, c.second, c.hourBranch), std::nullopt)
        << c.first << " " << c.second << " " << c.hourBranch;
}

TEST(PlumCast, BodyUseAndTheirRelation) {
  const struct {
    PlumCast cast;
    const char* body;
    const char* bodyPhase;
    const char* use;
    const char* usePhase;
    const char* relation;
  } cases[] = {
      {{1, 7, 5}, "艮", "土", "乾", "金", "体生用"},  // 天山遁
      {{3, 6, 4}, "坎", "水", "离", "火", "体克用"},  // 火水未济
      {{8, 6, 6}, "坎", "水", "坤", "土", "用克体"},  // 地水师
      {{2, 3, 1}, "兑", "金", "离", "火", "用克体"},  // 泽火革
      {{3, 5, 3}, "离", "火", "巽", "木", "用生体"},  // 火风鼎
      {{1, 2, 1}, "乾", "金", "兑", "金", "比和"},    // 天泽履
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(castDigits(c.cast));
    const std::optional<PlumReading> reading = plumReading(c.cast);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->body.name, c.body);
    EXPECT_EQ(phaseName(reading->body.phase), c.bodyPhase);
    EXPECT_EQ(reading->use.name, c.use);
    EXPECT_EQ(phaseName(reading->use.phase), c.usePhase);
    EXPECT_EQ(relationName(reading->relation), c.relation);
  }
}

TEST(PlumCast, NuclearAndChangedTrigrams) {
  const struct {
    PlumCast cast;
    const char* nuclearUpper;
    const char* nuclearLower;
    const char* changedUpper;
    const char* changedLower;
  } cases[] = {
      {{2, 3, 1}, "乾", "巽", "兑", "艮"},  // 泽火革: 互 天风姤, 变 泽山咸 (the 观梅占)
      {{1, 7, 5}, "乾", "巽", "离", "艮"},  // 天山遁: 互 天风姤, 变 火山旅
      {{8, 6, 6}, "坤", "震", "艮", "坎"},  // 地水师: 互 地雷复, 变 山水蒙
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(castDigits(c.cast));
    const std::optional<PlumReading> reading = plumReading(c.cast);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->nuclearUpper.name, c.nuclearUpper);
    EXPECT_EQ(reading->nuclearLower.name, c.nuclearLower);
    EXPECT_EQ(reading->changedUpper.name, c.changedUpper);
    EXPECT_EQ(reading->changedLower.name, c.changedLower);
  }
}

TEST(PlumCast, CastsNoRuleGivesHaveNoDigitsNorReading) {
  for (const PlumCast& cast : {PlumCast{0, 1, 1}, PlumCast{1, 9, 1}, PlumCast{1, 1, 0}, PlumCast{1, 1, 7}}) {
    EXPECT_EQ(castDigits(cast), "");
    EXPECT_FALSE(plumReading(cast).has_value());
  }
}

}  // namespace
}  // namespace orlenta
