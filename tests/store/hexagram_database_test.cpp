// The built 六十四.mdb: every hexagram once, names that agree with the codes,
// no empty text, and a few well-known texts.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/hexagram_code.h"
#include "store/external_database.h"
#include "store/text_store.h"
#include "tests/support/store_fixture.h"

namespace orlenta {
namespace {

const std::string kDatabase = test::builtDatabasePath();

constexpr const char* kTextColumns[] = {"名称",     "编码",     "卦辞",     "卦象",     "初爻爻辞",
                                        "二爻爻辞", "三爻爻辞", "四爻爻辞", "五爻爻辞", "上爻爻辞"};

// The first UTF-8 character of a text, and the text from its second one on.
std::string firstCharacter(const std::string& text) { return text.substr(0, 3); }
// Takes bytes 3 to 5, which is the second character only, since each CJK character here is three
// bytes in UTF-8; a name such as 水火既济 gives 火.
std::string secondCharacter(const std::string& text) { return text.substr(3, 3); }

// Walks every row of [卦象] by id, checks each text column and the code's form, and checks the
// name's characters against the trigrams that upperNature and lowerNature derive from the code.
TEST(HexagramDatabase, HoldsEveryHexagramOnceWithNamesAgreeingWithCodes) {
  // Doubled hexagrams are named X为Y after their trigram.
  const std::map<std::string, std::string> doubledImage = {{"乾", "天"}, {"坤", "地"}, {"震", "雷"}, {"巽", "风"},
                                                           {"坎", "水"}, {"离", "火"}, {"艮", "山"}, {"兑", "泽"}};

  外部数据库 db;
  ASSERT_TRUE(db.OpenMdbDatabase(kDatabase, "", "", false, true)) << kDatabase;
  // kNoRecordSet is what a failed open returns, so the loop below never runs on a bad handle.
  const RecordSetHandle rows = db.OpenTable("select * from [卦象] order by id");
  ASSERT_NE(rows, kNoRecordSet);
  std::set<std::string> codes;
  int count = 0;
  for (; !db.IsEOF(rows); db.MoveNext(rows)) {
    ++count;
    for (const char* column : kTextColumns) {
      const DatabaseValue value = db.ReadColByName(rows, column);
      EXPECT_TRUE(value.isText) << count << " " << column;
      EXPECT_FALSE(value.text.empty()) << count << " " << column;
    }
    const std::string name = db.ReadColByName(rows, "名称").text;
    const std::string code = db.ReadColByName(rows, "编码").text;
    // Adds the row's name and code to every failure reported until the end of the loop body.
    SCOPED_TRACE(name + " " + code);
    EXPECT_EQ(code.size(), 6u);
    EXPECT_EQ(code.find_first_not_of("01"), std::string::npos);
    // A duplicate code collapses in the set, so a size of 64 together with a count of 64 means no
    // code repeats.
    codes.insert(code);

    const std::string upper = upperNature(code);
    const std::string lower = lowerNature(code);
    // A doubled hexagram such as 乾为天: 乾 maps to 天, both trigrams must give 天, and substr(6) is the
    // third character, 天.
    if (secondCharacter(name) == "为") {
      ASSERT_TRUE(doubledImage.contains(firstCharacter(name)));
      EXPECT_EQ(upper, doubledImage.at(firstCharacter(name)));
      EXPECT_EQ(lower, upper);
      EXPECT_EQ(name.substr(6), upper);
    } else {
      // Otherwise the name starts upper over lower: 水火既济 needs 水 from upperNature and 火 from
      // lowerNature.
      EXPECT_EQ(firstCharacter(name), upper);
      EXPECT_EQ(secondCharacter(name), lower);
    }
  }
  EXPECT_EQ(count, 64);
  EXPECT_EQ(codes.size(), 64u);
}

TEST(HexagramDatabase, WellKnownTextsThroughTheStore) {
  test::StoreFixture built;
  TextStore& store = built.store;

  // The trailing 卦 is dropped by the search, so 乾卦 finds 乾为天 alone.
  const NameSearchResult qian = store.search("乾卦");
  ASSERT_FALSE(qian.connectionFailed);
  ASSERT_EQ(qian.matches.size(), 1u);
  EXPECT_EQ(qian.matches[0].name, "乾为天");
  EXPECT_EQ(qian.matches[0].codeNumber, 111111);

  const auto qianTexts = store.ReadLineTexts(codeFromNumber(qian.matches[0].codeNumber));
  ASSERT_TRUE(qianTexts);
  EXPECT_EQ(qianTexts->名称, "乾为天");
  EXPECT_EQ(qianTexts->初爻爻辞, "潜龙勿用。");
  EXPECT_EQ(qianTexts->五爻爻辞, "飞龙在天，利见大人。");
  EXPECT_EQ(qianTexts->上爻爻辞, "亢龙有悔。");
  // The judgement joins 卦辞 and 卦象 with a blank line in between, written as CRLF twice.
  EXPECT_EQ(store.ReadJudgement("111111"), "元亨，利贞。\r\n\r\n天行健，君子以自强不息。");
  // 27 bytes are the first nine three-byte characters, full-width punctuation included.
  EXPECT_EQ(store.ReadJudgement("000000").value_or("").substr(0, 27), "元亨，利牝马之贞。");
  EXPECT_EQ(store.ReadJudgement("000000").value_or("").find("地势坤，君子以厚德载物。") != std::string::npos, true);

  const auto kunTexts = store.ReadLineTexts("000000");
  ASSERT_TRUE(kunTexts);
  EXPECT_EQ(kunTexts->名称, "坤为地");
  EXPECT_EQ(kunTexts->初爻爻辞, "履霜，坚冰至。");

  // 000111 is carried as 111 and finds its row again once zero-filled.
  const NameSearchResult all = store.search("");
  // An empty search lists all 64, from 乾为天 to 火水未济.
  ASSERT_EQ(all.matches.size(), 64u);
  EXPECT_EQ(all.matches.front().name, "乾为天");
  EXPECT_EQ(all.matches.back().name, "火水未济");
  for (const Match& match : all.matches) {
    const auto texts = store.ReadLineTexts(codeFromNumber(match.codeNumber));
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->名称, match.name);
  }
  // None of the reads above may report a type error.
  EXPECT_EQ(built.typeErrors.reports, 0);
}

}  // namespace
}  // namespace orlenta
