// The two lookups and the name search over small fixture databases.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/search/search_text.h"
#include "store/text_store.h"
#include "tests/support/store_fixture.h"

namespace orlenta {
namespace {

using test::hexagramRowSql;
using test::hexagramTableSql;
using test::makeDatabase;

class TextStoreTest : public test::TemporaryStoreTest {
 protected:
  // The store's file made from sql, then one search run, which makes the
  // connection current.
  void connectedStoreWith(const std::string& sql) {
    storeWith(sql);
    EXPECT_FALSE(store.search("").connectionFailed);
  }
};

// Builds the texts a fixture row is expected to hold, in LineTexts order: the name, then the top
// line down to the first. For example, rowTexts("坤为地", "b") gives {"坤为地", "L6b", "L5b", "L4b",
// "L3b", "L2b", "L1b"}, so the suffix shows which row was read.
LineTexts rowTexts(const std::string& name, const std::string& suffix) {
  return {name, "L6" + suffix, "L5" + suffix, "L4" + suffix, "L3" + suffix, "L2" + suffix, "L1" + suffix};
}

// Checks each of the seven fields on its own, so a failure names the field that differs.
void expectLookedUp(const LineTexts& actual, const LineTexts& expected) {
  EXPECT_EQ(actual.名称, expected.名称);
  EXPECT_EQ(actual.上爻爻辞, expected.上爻爻辞);
  EXPECT_EQ(actual.五爻爻辞, expected.五爻爻辞);
  EXPECT_EQ(actual.四爻爻辞, expected.四爻爻辞);
  EXPECT_EQ(actual.三爻爻辞, expected.三爻爻辞);
  EXPECT_EQ(actual.二爻爻辞, expected.二爻爻辞);
  EXPECT_EQ(actual.初爻爻辞, expected.初爻爻辞);
}

// Each row's texts carry their own suffix ("a" or "b"), so a lookup that reads the wrong row fails
// on every field.
const std::string kTwoHexagrams =
    hexagramTableSql() + hexagramRowSql(1, "乾为天", "111111", "a") + hexagramRowSql(2, "坤为地", "000000", "b");

TEST_F(TextStoreTest, LookupsReadTheRowOfTheCode) {
  connectedStoreWith(kTwoHexagrams);
  // "000000" is the second row, so this shows the lookup goes by code and not by position.
  const auto texts = store.ReadLineTexts("000000");
  ASSERT_TRUE(texts);
  expectLookedUp(*texts, rowTexts("坤为地", "b"));
  // The judgement is two texts joined by a blank line (CRLF twice), here those of the row with
  // suffix "a".
  EXPECT_EQ(store.ReadJudgement("111111"), "Ja\r\n\r\nIa");
  EXPECT_EQ(sink.reports, 0);
  // Every lookup closes the record sets it opened; a leak would show up here.
  EXPECT_EQ(store.database().openRecordSetCount(), 0u);
}

TEST_F(TextStoreTest, CodeWithoutRowGivesEmptyTexts) {
  connectedStoreWith(kTwoHexagrams);
  // A code with a row reads first, so the empty results below come from the missing row and not
  // from a lost connection.
  ASSERT_TRUE(store.ReadLineTexts("111111"));
  // An unknown code, an empty code, one digit too few or too many, and quote-laden text all give a
  // present but empty result. The last would match every row if it were pasted into the SQL, so
  // the code is compared as a whole value.
  for (const std::string code : {"010101", "", "11111", "1111111", "' or '1'='1"}) {
    const auto texts = store.ReadLineTexts(code);
    ASSERT_TRUE(texts) << code;
    expectLookedUp(*texts, LineTexts{});
    EXPECT_EQ(store.ReadJudgement(code), "\r\n\r\n") << code;
  }
  EXPECT_EQ(sink.reports, 0);
}

TEST_F(TextStoreTest, WithoutAnyConnectionLookupsGiveEmptyTexts) {
  // No file at all.
  EXPECT_TRUE(store.search("乾").connectionFailed);
  // No connection was ever made, yet a lookup gives present, empty texts rather than a failure,
  // and nothing is reported.
  const auto texts = store.ReadLineTexts("111111");
  ASSERT_TRUE(texts);
  expectLookedUp(*texts, LineTexts{});
  EXPECT_EQ(store.ReadJudgement("111111"), "\r\n\r\n");
  EXPECT_EQ(sink.reports, 0);
}

TEST_F(TextStoreTest, NullAndEmptyTextsReadEmptyAndTheRestStillReads) {
  connectedStoreWith(hexagramTableSql() +
                     "INSERT INTO [卦象] VALUES (1, '乾为天', '111111', NULL, '', 'L1', NULL, 'L3', '', 'L5', 'L6');");
  const auto texts = store.ReadLineTexts("111111");
  ASSERT_TRUE(texts);
  // NULL and '' both read as empty, and the columns on either side of them still read.
  expectLookedUp(*texts, {"乾为天", "L6", "L5", "", "L3", "", "L1"});
  EXPECT_EQ(store.ReadJudgement("111111"), "\r\n\r\n");
  EXPECT_EQ(sink.reports, 0);
}

TEST_F(TextStoreTest, TwoRowsWithOneCodeUseTheFirstRow) {
  // Id 7 is inserted before id 3 and its row wins, so "first" means the first row read, not the
  // lowest id.
  connectedStoreWith(hexagramTableSql() + hexagramRowSql(7, "第一", "101010", "first") +
                     hexagramRowSql(3, "第二", "101010", "second"));
  const auto texts = store.ReadLineTexts("101010");
  ASSERT_TRUE(texts);
  expectLookedUp(*texts, rowTexts("第一", "first"));
  EXPECT_EQ(store.ReadJudgement("101010"), "Jfirst\r\n\r\nIfirst");
}

TEST_F(TextStoreTest, NumberInAJudgementColumnIsATypeError) {
  connectedStoreWith(hexagramTableSql("卦辞", "INTEGER") + hexagramRowSql(1, "乾为天", "111111") +
                     "UPDATE [卦象] SET 卦辞 = 42;");
  // A number where a text belongs makes the judgement absent and is reported once to the sink.
  EXPECT_EQ(store.ReadJudgement("111111"), std::nullopt);
  EXPECT_EQ(sink.reports, 1);
  EXPECT_EQ(store.database().openRecordSetCount(), 0u);
  // The line texts do not touch that column.
  EXPECT_TRUE(store.ReadLineTexts("111111"));
  EXPECT_EQ(sink.reports, 1);
}

// Search opens a new connection on each run, so a file remade at the same path is read by the next
// search and the lookups that follow.
TEST_F(TextStoreTest, NumberInALineColumnStopsReadLineTextsThere) {
  connectedStoreWith(kTwoHexagrams);
  ASSERT_TRUE(store.ReadLineTexts("000000"));

  // Make 三爻爻辞 a number column in a fresh file and reconnect.
  std::filesystem::remove(path);
  ASSERT_TRUE(makeDatabase(path, hexagramTableSql("三爻爻辞", "DOUBLE") + hexagramRowSql(1, "乾为天", "111111", "a")));
  ASSERT_FALSE(store.search("").connectionFailed);
  const auto stopped = store.ReadLineTexts("111111");
  // The result is false, yet it says why: a type error, not a missing row.
  EXPECT_FALSE(stopped);
  EXPECT_EQ(stopped.failure, LookupFailure::TypeError);
  EXPECT_EQ(sink.reports, 1);
  EXPECT_EQ(store.database().openRecordSetCount(), 0u);
}

// Each column either lookup reads: a number there stops that lookup (reported
// once, its record set closed); the other lookup reads on.
TEST_F(TextStoreTest, ANumberInAnyColumnStopsOnlyTheLookupThatReadsIt) {
  // The seven columns ReadLineTexts reads, then the two that only ReadJudgement reads.
  const struct {
    const char* column;
    bool readByLineTexts;
  } cases[] = {{"名称", true},     {"上爻爻辞", true}, {"五爻爻辞", true}, {"四爻爻辞", true}, {"三爻爻辞", true},
               {"二爻爻辞", true}, {"初爻爻辞", true}, {"卦辞", false},    {"卦象", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    std::filesystem::remove(path);
    connectedStoreWith(hexagramTableSql(c.column, "INTEGER") + hexagramRowSql(1, "乾为天", "111111") +
                       "UPDATE [卦象] SET " + c.column + " = 42;");
    const int reportsBefore = sink.reports;
    const auto lines = store.ReadLineTexts("111111");
    const auto judgement = store.ReadJudgement("111111");
    // Exactly one of the two lookups fails: the one that reads the number column.
    EXPECT_EQ(!lines, c.readByLineTexts);
    EXPECT_EQ(!judgement, !c.readByLineTexts);
    EXPECT_EQ((c.readByLineTexts ? lines.failure : judgement.failure), LookupFailure::TypeError);
    EXPECT_EQ(sink.reports, reportsBefore + 1);
    EXPECT_EQ(store.database().openRecordSetCount(), 0u);
  }
}

TEST_F(TextStoreTest, FailedSecondOpenKeepsServingLookupsFromTheFirst) {
  connectedStoreWith(kTwoHexagrams);
  // The file goes away; the open connection still reads it.
  std::filesystem::rename(path, dir.file("moved.mdb"));
  // Renaming the file makes the search's new connection fail, but the lookups still go through the
  // connection opened before.
  const NameSearchResult failed = store.search("乾");
  EXPECT_TRUE(failed.connectionFailed);
  EXPECT_TRUE(failed.matches.empty());
  const auto texts = store.ReadLineTexts("111111");
  ASSERT_TRUE(texts);
  expectLookedUp(*texts, rowTexts("乾为天", "a"));
  EXPECT_EQ(store.ReadJudgement("000000"), "Jb\r\n\r\nIb");

  // Once the connection is closed, lookups fall back to empty texts.
  store.CloseDatabase();
  EXPECT_FALSE(store.database().isConnected());
  EXPECT_EQ(store.ReadJudgement("000000"), "\r\n\r\n");
}

// Rows inserted out of id order; one NULL name, one empty name, one apostrophe,
// one name holding 卦 and one full-width code.
const std::string kSearchFixture = hexagramTableSql() + hexagramRowSql(2, "坤为地", "000000") +
                                   hexagramRowSql(1, "乾为天", "111111") + hexagramRowSql(3, "卦外卦", "010010") +
                                   hexagramRowSql(4, "全角", "０００００１") +
                                   "INSERT INTO [卦象] (id, 名称, 编码) VALUES (5, NULL, '110110');"
                                   "INSERT INTO [卦象] (id, 名称, 编码) VALUES (6, '', '011011');"
                                   "INSERT INTO [卦象] (id, 名称, 编码) VALUES (7, '风''雷', '100100');";

// A listed item: its text and the hexagram it opens.
struct ExpectedMatch {
  std::string name;
  // The code read as a decimal number, so leading zeros vanish: "010010" gives 10010, "000000"
  // gives 0, and the full-width "０００００１" gives 1.
  std::int32_t codeNumber;
};

struct SearchCase {
  std::string text;
  // Whether the main window shows the list for this text; checked with NUL characters removed
  // first.
  bool listVisible;
  std::vector<ExpectedMatch> matches;
};

// Rows in id order. Row 5 has a NULL name and is never listed; row 6, whose name is empty, is
// listed with code 011011.
const std::vector<ExpectedMatch> kEveryNamed = {{"乾为天", 111111}, {"坤为地", 0}, {"卦外卦", 10010},
                                                {"全角", 1},        {"", 11011},   {"风'雷", 100100}};
// Every row but the one with an empty name: "_" matches exactly one character, so "" fails it.
const std::vector<ExpectedMatch> kEveryNonEmpty = {
    {"乾为天", 111111}, {"坤为地", 0}, {"卦外卦", 10010}, {"全角", 1}, {"风'雷", 100100}};

TEST_F(TextStoreTest, SearchTable) {
  storeWith(kSearchFixture);
  // The empty text and "卦" alone list every named row, as does "%". The two prompt texts list
  // nothing, and only the second shows the list.
  const SearchCase cases[] = {
      {"", false, kEveryNamed},
      {"请输入查询内容...", false, {}},
      {"请输入卦名，例：\"乾\"或是\"乾卦\"", true, {}},
      {"卦", true, kEveryNamed},
      {"乾卦", true, {{"乾为天", 111111}}},
      {"乾", true, {{"乾为天", 111111}}},
      {"卦卦", true, {{"卦外卦", 10010}}},
      {"外卦", true, {{"卦外卦", 10010}}},  // only the first 卦 goes: searched as 外卦
      {"_", true, kEveryNonEmpty},
      {"%", true, kEveryNamed},
      {"'", true, {{"风'雷", 100100}}},
      {"全角", true, {{"全角", 1}}},
      {"无此名", true, {}},
      // A NUL shows as nothing in the box and is searched as nothing.
      {std::string("\0坤", 4), true, {{"坤为地", 0}}},
      {std::string("乾\0", 4), true, {{"乾为天", 111111}}},
      {std::string(1, '\0'), false, kEveryNamed},
  };
  for (const SearchCase& expected : cases) {
    SCOPED_TRACE(expected.text);
    const NameSearchResult result = store.search(expected.text);
    EXPECT_FALSE(result.connectionFailed);
    EXPECT_FALSE(result.typeError);
    // The main window shows the list by the same text.
    EXPECT_EQ(matchListVisibleFor(withoutNulCharacters(expected.text)), expected.listVisible);
    ASSERT_EQ(result.matches.size(), expected.matches.size());
    for (std::size_t i = 0; i < expected.matches.size(); ++i) {
      EXPECT_EQ(result.matches[i].name, expected.matches[i].name) << i;
      EXPECT_EQ(result.matches[i].codeNumber, expected.matches[i].codeNumber) << i;
      EXPECT_EQ(hexagramCodeOf(result.matches[i].choice), expected.matches[i].codeNumber) << i;
    }
    EXPECT_EQ(store.database().openRecordSetCount(), 0u);
  }
  EXPECT_EQ(sink.reports, 0);
}

TEST_F(TextStoreTest, SearchConnectsAnewEveryRun) {
  storeWith(kTwoHexagrams);
  EXPECT_EQ(store.search("乾").matches.size(), 1u);
  // A new file under the same name is seen by the very next run.
  std::filesystem::remove(path);
  ASSERT_TRUE(makeDatabase(
      path, hexagramTableSql() + hexagramRowSql(1, "乾为天", "111111") + hexagramRowSql(2, "乾乾", "111110")));
  // The second run sees the new file's two names beginning with 乾, so no earlier connection is
  // reused.
  EXPECT_EQ(store.search("乾").matches.size(), 2u);
}

TEST_F(TextStoreTest, SearchWithMissingFileReportsTheFailedConnection) {
  // No file at all.
  for (const std::string text : {"", "乾"}) {
    const NameSearchResult result = store.search(text);
    EXPECT_TRUE(result.connectionFailed);
    EXPECT_TRUE(result.matches.empty());
  }
  // A failed connect must not leave a new empty database at the path.
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(TextStoreTest, SearchStopsAtACodeThatIsNotAText) {
  storeWith(hexagramTableSql("编码", "INTEGER") + "INSERT INTO [卦象] (id, 名称, 编码) VALUES (1, '乾为天', 111111);");
  const NameSearchResult result = store.search("乾");
  EXPECT_TRUE(result.typeError);
  EXPECT_EQ(sink.reports, 1);
  EXPECT_TRUE(result.matches.empty());
  EXPECT_EQ(store.database().openRecordSetCount(), 0u);
}

TEST_F(TextStoreTest, SearchStopsAtANameThatIsNotAText) {
  // Untyped name column: the stored number decides. The first row still counts.
  storeWith(hexagramTableSql("名称", "") +
            "INSERT INTO [卦象] (id, 名称, 编码) VALUES (1, '乾为天', '111111'), (2, 2, '000000'), "
            "(3, '乾3', '000001');");
  // Row 2's name is stored as a number, so the search stops there with one report.
  const NameSearchResult result = store.search("");
  EXPECT_TRUE(result.typeError);
  EXPECT_EQ(sink.reports, 1);
  // Row 1, read before the error, stays listed; row 3, after it, is never reached.
  ASSERT_EQ(result.matches.size(), 1u);
  EXPECT_EQ(result.matches[0].name, "乾为天");
}

}  // namespace
}  // namespace orlenta
