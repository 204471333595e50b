// The 节气 moments against the observatories' published table (Hong Kong
// Observatory 2013, Purple Mountain Observatory minutes of later years; the
// source of each row is in tests/model/data/solar-terms-published.tsv).

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/calendar/delta_t.h"
#include "model/calendar/four_pillars.h"
#include "model/calendar/solar_terms.h"

namespace orlenta {
namespace {

// One row of the published table: the year, the term's Chinese name, the Beijing minute as text
// and the row's publisher.
struct PublishedTerm {
  int year = 0;
  std::string term;
  std::string beijing;  // "2013-01-05 12:34"
  std::string publisher;
};

// Reads the tab-separated table at ORLENTA_SOLAR_TERMS_TABLE, skipping blank lines, '#' lines and
// the header row that begins "year\t". If the file cannot be opened, the loop never runs and the
// vector comes back empty, which the row count check then catches. A year field that is not a
// number makes std::stoi throw.
std::vector<PublishedTerm> publishedTerms() {
  std::ifstream file(ORLENTA_SOLAR_TERMS_TABLE);
  std::vector<PublishedTerm> rows;
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#' || line.starts_with("year\t")) continue;
    std::istringstream fields(line);
    PublishedTerm row;
    std::string year;
    std::getline(fields, year, '\t');
    std::getline(fields, row.term, '\t');
    std::getline(fields, row.beijing, '\t');
    std::getline(fields, row.publisher, '\t');
    row.year = std::stoi(year);
    rows.push_back(row);
  }
  return rows;
}

// Linear search over the 24 term indices; an unknown name gives -1, which the test asserts against
// before using it as an index.
int termNamed(const std::string& name) {
  for (int term = 0; term < 24; ++term)
    if (solarTermName(term) == name) return term;
  return -1;
}

// Parses "YYYY-MM-DD HH:MM" into a CivilDateTime and passes it to instantOf.
Seconds beijingMinute(const std::string& text) {
  CivilDateTime time;
  std::sscanf(text.c_str(), "%d-%d-%d %d:%d", &time.year, &time.month, &time.day, &time.hour, &time.minute);
  return instantOf(time);
}

TEST(SolarTerms, EveryPublishedMomentIsMetToTheMinute) {
  const std::vector<PublishedTerm> rows = publishedTerms();
  // The row count is pinned, so a row lost from or added to the table fails the test before any
  // comparison.
  ASSERT_EQ(rows.size(), 34u);
  double largestDifference = 0;
  for (const PublishedTerm& row : rows) {
    const int term = termNamed(row.term);
    ASSERT_GE(term, 0) << row.term;
    const double computed = solarTermUnixSeconds(row.year, term);
    const double published = static_cast<double>(beijingMinute(row.beijing).time_since_epoch().count());
    // Rounding to the nearest minute means the test passes only when the computed moment is within
    // half a minute of the published one. For example, 12:34:29 rounds to 12:34 and matches, but
    // 12:34:31 rounds to 12:35 and fails.
    const double roundedToMinute = std::round(computed / 60.0) * 60.0;
    EXPECT_EQ(roundedToMinute, published) << row.year << row.term << " " << row.publisher << " computed "
                                          << computed - published << " s from the published minute";
    // The unrounded gap is tracked so the margin left inside the half minute is visible. It is
    // recorded as a test property and also printed.
    largestDifference = std::max(largestDifference, std::abs(computed - published));
  }
  RecordProperty("largest_difference_seconds", std::to_string(largestDifference));
  std::printf("largest difference to the published minutes: %.1f s\n", largestDifference);
}

// Term 0 sits at 285° and each index adds 15°. Index 5 gives 285 + 75 = 360, which wraps to 0.
// Index 23 gives 285 + 345 = 630, and 630 − 360 = 270.
TEST(SolarTerms, NamesLongitudesAndTheMonthsTheyBegin) {
  EXPECT_EQ(solarTermName(0), "小寒");
  EXPECT_EQ(solarTermName(kSpringBegins), "立春");
  EXPECT_EQ(solarTermName(23), "冬至");
  EXPECT_EQ(solarTermLongitude(0), 285.0);
  EXPECT_EQ(solarTermLongitude(5), 0.0);  // 春分
  EXPECT_EQ(solarTermLongitude(23), 270.0);
  // Month branches follow the month-opening terms: 小寒 opens 丑, 立春 opens 寅 and 大雪 opens 子. 冬至, as a
  // mid-month term, opens no month.
  EXPECT_EQ(branchName(monthBranchOfTerm(0)), "丑");
  EXPECT_EQ(branchName(monthBranchOfTerm(kSpringBegins)), "寅");
  EXPECT_EQ(branchName(monthBranchOfTerm(22)), "子");  // 大雪
  EXPECT_TRUE(isMonthTerm(kSpringBegins));
  EXPECT_FALSE(isMonthTerm(23));
}

TEST(SolarTerms, TheTermInForceAndTheNext) {
  // 2024-02-04 16:50 is expected to fall after 2024's 立春, so 立春 is in force and 惊蛰 is the next
  // month term.
  const Seconds castAt = instantOf({2024, 2, 4, 16, 50, 0});
  const TermMoment now = monthTermInForce(castAt);
  EXPECT_EQ(solarTermName(now.term), "立春");
  EXPECT_EQ(now.year, 2024);
  const TermMoment next = nextMonthTerm(castAt);
  EXPECT_EQ(solarTermName(next.term), "惊蛰");
  EXPECT_GT(next.moment, castAt);
  // Early January before 小寒 still lies in the 大雪 of the year before.
  const TermMoment december = monthTermInForce(instantOf({2025, 1, 1, 8, 0, 0}));
  // The year reported is the year of the term itself, not the year of the instant, so it is 2024
  // here.
  EXPECT_EQ(solarTermName(december.term), "大雪");
  EXPECT_EQ(december.year, 2024);
  EXPECT_EQ(solarTermName(nextMonthTerm(instantOf({2025, 1, 1, 8, 0, 0})).term), "小寒");
}

// Values the canon itself tabulates (its Table 1 and 2 give ΔT by year).
TEST(DeltaT, EspenakMeeusAtKnownYears) {
  // Each row gives a year, the expected ΔT in seconds and the allowed deviation. The tolerance is
  // 0.01 s for 1900–2000, widening to 0.5 s for 2010 and 1.0 s for 2050.
  struct Row {
    double year, seconds, tolerance;
  };
  const Row rows[] = {{1900.0, -2.79, 0.01}, {1950.0, 29.07, 0.01}, {1975.0, 45.45, 0.01},
                      {2000.0, 63.86, 0.01}, {2010.0, 66.6, 0.5},   {2050.0, 93.0, 1.0}};
  for (const Row& row : rows) EXPECT_NEAR(deltaTSeconds(row.year), row.seconds, row.tolerance) << row.year;
}

}  // namespace
}  // namespace orlenta
