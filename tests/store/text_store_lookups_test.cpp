// The search box's look-ups by hexagram number and by coin cast, on a small
// fixture and on the built 六十四.mdb.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/derived_hexagrams.h"
#include "model/hexagram_code.h"
#include "store/text_store.h"
#include "tests/support/listed_choices.h"
#include "tests/support/store_fixture.h"

namespace orlenta {
namespace {

using test::hexagramRowSql;
using test::hexagramTableSql;
using test::makeDatabase;

MovingLines movingAt(std::initializer_list<int> positions) {
  MovingLines moving{};
  for (const int position : positions) moving[static_cast<std::size_t>(position - 1)] = true;
  return moving;
}

class TextStoreLookupsTest : public test::TemporaryStoreTest {};

// Rows out of id order; 100000 twice (the first row read counts, as in the
// lookups by code); 101000 (地火明夷)
// missing; one name made of digits, which a number look-up passes by.
const std::string kFixture = hexagramTableSql() + hexagramRowSql(2, "坤为地", "000000") +
                             hexagramRowSql(1, "乾为天", "111111") + hexagramRowSql(70, "复又", "100000") +
                             hexagramRowSql(24, "地雷复", "100000") + hexagramRowSql(63, "水火既济", "101010") +
                             hexagramRowSql(17, "泽雷随", "100110") + hexagramRowSql(40, "24", "010100");

// A listed item: its text and the hexagram it opens.
struct ExpectedMatch {
  std::string name;
  std::int32_t codeNumber;
};

struct LookUpCase {
  std::string text;
  std::vector<ExpectedMatch> matches;
  std::optional<MovingLines> castMovingLines;
};

TEST_F(TextStoreLookupsTest, NumbersAndCastsListTheirOneItemSelected) {
  storeWith(kFixture);
  const LookUpCase cases[] = {
      {"1", {{"乾为天", 111111}}, std::nullopt},
      {"第2卦", {{"坤为地", 0}}, std::nullopt},
      {"2卦", {{"坤为地", 0}}, std::nullopt},
      {"卦２", {{"坤为地", 0}}, std::nullopt},
      {" 第24 ", {{"地雷复", 100000}}, std::nullopt},
      {"24", {{"地雷复", 100000}}, std::nullopt},  // the row whose id is 24, not the name "24"
      {"3", {}, std::nullopt},                     // no row with that id
      {"789678", {{"789678 水火既济之泽雷随", 101010}}, movingAt({3, 4})},
      {"789678 水火既济之泽雷随", {{"789678 水火既济之泽雷随", 101010}}, movingAt({3, 4})},
      {"７８９６７８卦", {{"789678 水火既济之泽雷随", 101010}}, movingAt({3, 4})},
      {"777777", {{"777777 乾为天", 111111}}, movingAt({})},
      {"999999", {{"999999 乾为天之坤为地", 111111}}, movingAt({1, 2, 3, 4, 5, 6})},
      {"666666 问", {{"666666 坤为地之乾为天", 0}}, movingAt({1, 2, 3, 4, 5, 6})},
      {"788888", {{"788888 复又", 100000}}, movingAt({})},  // first row of 100000
      {"789888", {}, std::nullopt},                         // 本卦 101000 has no row
      {"789698", {}, std::nullopt},                         // 变卦 101000 has no row
      // Near misses stay name searches.
      {"65", {}, std::nullopt},
      {"7896789", {}, std::nullopt},
      {"789670", {}, std::nullopt},
      {"乾", {{"乾为天", 111111}}, std::nullopt},
      {"2 4", {}, std::nullopt},
      {"2", {{"坤为地", 0}}, std::nullopt},
  };
  for (const LookUpCase& expected : cases) {
    SCOPED_TRACE(expected.text);
    const NameSearchResult result = store.search(expected.text);
    EXPECT_FALSE(result.connectionFailed);
    EXPECT_FALSE(result.typeError);
    ASSERT_EQ(result.matches.size(), expected.matches.size());
    for (std::size_t i = 0; i < expected.matches.size(); ++i) {
      EXPECT_EQ(result.matches[i].name, expected.matches[i].name);
      EXPECT_EQ(result.matches[i].codeNumber, expected.matches[i].codeNumber);
      EXPECT_EQ(hexagramCodeOf(result.matches[i].choice), expected.matches[i].codeNumber);
    }
    EXPECT_EQ(test::castMovingLinesOf(result), expected.castMovingLines);
    EXPECT_EQ(store.database().openRecordSetCount(), 0u);
  }
  // The window that opens for 788888 shows that same row.
  const auto texts = store.ReadLineTexts("100000");
  ASSERT_TRUE(texts);
  EXPECT_EQ(texts->名称, "复又");
  EXPECT_EQ(sink.reports, 0);
}

// A cast's match carries what the journal keeps: the cast, both names and
// the question typed after it.
TEST_F(TextStoreLookupsTest, ACastCarriesItsNamesAndTheTypedQuestion) {
  storeWith(kFixture);
  const struct {
    const char* text;
    const char* digits;
    const char* ben;
    const char* bian;
    const char* question;
  } cases[] = {
      {"789678", "789678", "水火既济", "泽雷随", ""},
      {"789678 问：明年如何", "789678", "水火既济", "泽雷随", "明年如何"},
      {"789678 问出门", "789678", "水火既济", "泽雷随", "问出门"},
      {"７８９６７８　问： 全角 ", "789678", "水火既济", "泽雷随", "全角"},
      {"789678 水火既济之泽雷随", "789678", "水火既济", "泽雷随", ""},
      {"777777 问：静", "777777", "乾为天", "乾为天", "静"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const NameSearchResult result = store.search(c.text);
    ASSERT_EQ(result.matches.size(), 1u);
    const auto* cast = std::get_if<ChosenCast>(&result.matches[0].choice);
    ASSERT_NE(cast, nullptr);
    EXPECT_EQ(cast->cast.digits(), c.digits);
    EXPECT_EQ(cast->codeNumber, result.matches[0].codeNumber);
    EXPECT_EQ(cast->benName, c.ben);
    EXPECT_EQ(cast->bianName, c.bian);
    EXPECT_EQ(cast->question, c.question);
  }
}

TEST_F(TextStoreLookupsTest, LookUpsConnectAnewAndReportAMissingFile) {
  storeWith(kFixture);
  EXPECT_EQ(store.search("1").matches.size(), 1u);
  std::filesystem::remove(path);
  for (const std::string text : {"1", "789678"}) {
    const NameSearchResult result = store.search(text);
    EXPECT_TRUE(result.connectionFailed);
    EXPECT_TRUE(result.matches.empty());
    EXPECT_EQ(test::castMovingLinesOf(result), std::nullopt);
  }
}

TEST_F(TextStoreLookupsTest, AValueThatIsNotATextStopsTheLookUp) {
  for (const char* column : {"名称", "编码"}) {
    SCOPED_TRACE(column);
    std::filesystem::remove(path);
    // Stored as a number; the code keeps its value so that the cast finds its row.
    storeWith(hexagramTableSql(column, "INTEGER") + hexagramRowSql(1, "乾为天", "111111") + "UPDATE [卦象] SET " +
              column + " = " + (column == std::string("编码") ? "111111" : "7") + ";");
    const int before = sink.reports;
    for (const std::string text : {"1", "777777"}) {
      const NameSearchResult result = store.search(text);
      EXPECT_TRUE(result.typeError) << text;
      EXPECT_TRUE(result.matches.empty());
      EXPECT_EQ(test::castMovingLinesOf(result), std::nullopt);
      EXPECT_EQ(store.database().openRecordSetCount(), 0u);
    }
    EXPECT_EQ(sink.reports, before + 2);
  }
}

// The built database.

class HexagramDatabaseLookups : public ::testing::Test {
 protected:
  test::StoreFixture fixture;
  TextStore& store = fixture.store;
  test::RecordingTypeErrorSink& sink = fixture.typeErrors;
};

TEST_F(HexagramDatabaseLookups, NumbersGiveTheSixtyFourInKingWenOrder) {
  // The short names of the received order; a full name ends with it, or, for
  // the eight doubled hexagrams, starts with it and 为.
  const char* const kKingWen[64] = {"乾",   "坤",   "屯",   "蒙",   "需", "讼",   "师",   "比",   "小畜", "履",   "泰",
                                    "否",   "同人", "大有", "谦",   "豫", "随",   "蛊",   "临",   "观",   "噬嗑", "贲",
                                    "剥",   "复",   "无妄", "大畜", "颐", "大过", "坎",   "离",   "咸",   "恒",   "遁",
                                    "大壮", "晋",   "明夷", "家人", "睽", "蹇",   "解",   "损",   "益",   "夬",   "姤",
                                    "萃",   "升",   "困",   "井",   "革", "鼎",   "震",   "艮",   "渐",   "归妹", "丰",
                                    "旅",   "巽",   "兑",   "涣",   "节", "中孚", "小过", "既济", "未济"};
  std::set<std::string> names;
  std::set<std::int32_t> codeNumbers;
  for (int number = 1; number <= 64; ++number) {
    SCOPED_TRACE(number);
    const NameSearchResult result = store.search(std::to_string(number));
    ASSERT_EQ(result.matches.size(), 1u);
    const std::string& name = result.matches[0].name;
    const std::string shortName = kKingWen[number - 1];
    EXPECT_TRUE(name.ends_with(shortName) || name.starts_with(shortName + "为")) << name;
    names.insert(name);
    codeNumbers.insert(result.matches[0].codeNumber);
    // Written as 第N卦 it is the same hexagram.
    const NameSearchResult again = store.search("第" + std::to_string(number) + "卦");
    ASSERT_EQ(again.matches.size(), 1u);
    EXPECT_EQ(again.matches[0].name, name);
  }
  EXPECT_EQ(names.size(), 64u);
  EXPECT_EQ(codeNumbers.size(), 64u);
  EXPECT_EQ(store.search("24").matches.at(0).name, "地雷复");
  EXPECT_EQ(store.search("２４").matches.at(0).name, "地雷复");
  EXPECT_EQ(store.search("第24卦").matches.at(0).name, "地雷复");
  EXPECT_EQ(sink.reports, 0);
}

// Every cast: the item's value is its 本卦 and its text names the 本卦 and the
// 变卦 that the model derives from that 本卦 with the cast's moving lines.
TEST_F(HexagramDatabaseLookups, EveryCastNamesItsHexagramAndItsChangedHexagram) {
  std::map<std::string, std::string> nameOfCode;
  for (const Match& match : store.search("").matches) nameOfCode[codeFromNumber(match.codeNumber)] = match.name;
  ASSERT_EQ(nameOfCode.size(), 64u);

  std::set<std::int32_t> benSeen;
  for (int n = 0; n < 4096; ++n) {
    std::string digits;
    std::string benCode;
    MovingLines moving{};
    for (int line = 0; line < 6; ++line) {
      const int thrown = 6 + ((n >> (2 * line)) & 3);
      digits += static_cast<char>('0' + thrown);
      benCode += (thrown == 7 || thrown == 9) ? '1' : '0';
      moving[static_cast<std::size_t>(line)] = thrown == 6 || thrown == 9;
    }
    SCOPED_TRACE(digits);
    const NameSearchResult result = store.search(digits);
    ASSERT_EQ(result.matches.size(), 1u);
    ASSERT_EQ(test::castMovingLinesOf(result), moving);
    const Match& item = result.matches[0];
    EXPECT_EQ(codeFromNumber(item.codeNumber), benCode);
    const std::string bianCode = changedCode(lineListFromCode(codeFromNumber(item.codeNumber)), moving);
    const bool anyMoving = benCode != bianCode;
    EXPECT_EQ(item.name,
              digits + " " + nameOfCode.at(benCode) + (anyMoving ? "之" + nameOfCode.at(bianCode) : std::string()));
    benSeen.insert(item.codeNumber);
    // The item's text searches to the same item again.
    if (n % 97 == 0) {
      const NameSearchResult again = store.search(item.name);
      ASSERT_EQ(again.matches.size(), 1u);
      EXPECT_EQ(again.matches[0].name, item.name);
      EXPECT_EQ(again.matches[0].codeNumber, item.codeNumber);
    }
  }
  EXPECT_EQ(benSeen.size(), 64u);
  EXPECT_EQ(store.search("789678").matches.at(0).name, "789678 水火既济之泽雷随");
  EXPECT_EQ(sink.reports, 0);
}

}  // namespace
}  // namespace orlenta
