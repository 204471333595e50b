// A reading on screen and the journal's row for it: the one read back from
// the other, and rows whose digits are no cast.

#include <gtest/gtest.h>

#include "journal/cast_reading.h"

namespace orlenta {
namespace {

TEST(CastReading, TheJournalsRowAndTheValueCarryTheSameReading) {
  Reading row;
  row.id = 42;
  row.castAt = "2026-12-13 22:05:31";
  row.digits = "789678";
  row.question = "明年如何";
  row.benName = "水火既济";
  row.bianName = "泽雷随";
  row.note = "应在春天";
  row.way = "梅花·时间";
  row.lunarDate = "癸卯年七月廿四 戌时";

  const std::optional<CastReading> value = castReadingOf(row);
  ASSERT_TRUE(value);
  EXPECT_EQ(value->cast.benCode(), "101010");
  EXPECT_EQ(value->cast.bianCode(), "100110");
  EXPECT_EQ(value->journalId, 42);
  EXPECT_EQ(value->question, "明年如何");
  EXPECT_EQ(value->way, "梅花·时间");
  EXPECT_EQ(value->lunarDate, "癸卯年七月廿四 戌时");
  EXPECT_EQ(value->castAt, row.castAt);
  EXPECT_EQ(value->note, "应在春天");
  EXPECT_EQ(readingOf(*value, row.benName, row.bianName), row);

  // Not yet saved: the row has no id for the journal to keep.
  CastReading unsaved{value->cast, "迁居"};
  EXPECT_EQ(readingOf(unsaved, "", "").id, 0);
}

TEST(CastReading, DigitsThatAreNoCastGiveNone) {
  for (const char* digits : {"", "78967", "7896789", "789678 水火既济", "123456", "７８９６７８"}) {
    SCOPED_TRACE(digits);
    Reading row;
    row.digits = digits;
    EXPECT_EQ(castReadingOf(row), std::nullopt);
  }
}

// A cast chosen again is the saved reading while its text and the time agree.
TEST(CastReading, ACastChosenAgainSoonWithTheSameTextRepeatsTheSavedReading) {
  Reading saved;
  saved.castAt = "2026-12-31 23:55:00";
  saved.digits = "789678";
  saved.question = "明年如何";
  const CastReading same{*coinCastIn("789678"), "明年如何"};
  struct Case {
    const char* what;
    CastReading cast;
    const char* now;
    bool repeats;
  };
  const Case cases[] = {
      {"at once", same, "2026-12-31 23:55:00", true},
      {"nine minutes later, across the new year", same, "2027-01-01 00:04:59", true},
      {"ten minutes later", same, "2027-01-01 00:05:00", false},
      {"before it was saved (the clock put back)", same, "2026-12-31 23:54:59", false},
      {"another question", CastReading{*coinCastIn("789678"), "迁居"}, "2026-12-31 23:56:00", false},
      {"no question", CastReading{*coinCastIn("789678"), ""}, "2026-12-31 23:56:00", false},
      {"other lines", CastReading{*coinCastIn("789679"), "明年如何"}, "2026-12-31 23:56:00", false},
      {"a time that is none", same, "2026-12-31 23:5", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(repeatsSavedReading(c.cast, saved, c.now), c.repeats);
  }
  saved.castAt = "2026-02-30 23:55:00";
  EXPECT_FALSE(repeatsSavedReading(same, saved, "2026-02-30 23:56:00")) << "no such day";
}

}  // namespace
}  // namespace orlenta
