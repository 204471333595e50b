// The whole text in the built 六十四.mdb: the passages in both scripts, their
// counts, a few known passages, the agreement of the two scripts, and the
// traditional names.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/passage_generator/script_conversion.h"

namespace orlenta {
namespace {

const std::string kDatabase = ORLENTA_RUNTIME_DIR "/六十四.mdb";

using Row = std::vector<std::optional<std::string>>;

class BuiltDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(sqlite3_open_v2(kDatabase.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << kDatabase;
  }
  void TearDown() override { sqlite3_close(db_); }

  std::vector<Row> query(const std::string& sql) {
    std::vector<Row> rows;
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
      Row row;
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const auto* text = sqlite3_column_text(statement, i);
        row.push_back(text ? std::optional<std::string>(reinterpret_cast<const char*>(text)) : std::nullopt);
      }
      rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
  }

  std::string single(const std::string& sql) {
    const auto rows = query(sql);
    return rows.size() == 1 && rows[0][0] ? *rows[0][0] : "<" + std::to_string(rows.size()) + " rows>";
  }

  sqlite3* db_ = nullptr;
};

TEST_F(BuiltDatabase, PassageCountsPerKind) {
  struct Count {
    const char* kind;
    const char* book;
    int passages;
  };
  const Count expected[] = {
      {"judgement", nullptr, 64}, {"tuan", nullptr, 64},       {"image", nullptr, 64},
      {"line", nullptr, 384},     {"line_image", nullptr, 384}, {"yong", nullptr, 2},
      {"yong_image", nullptr, 2}, {"wenyan", nullptr, 14},      {"xugua", nullptr, 62},
      {"zagua", nullptr, 64},     {"paragraph", "系辞上", 12},  {"paragraph", "系辞下", 9},
      {"paragraph", "说卦", 17},  {"paragraph", "序卦", 2},     {"paragraph", "杂卦", 1},
  };
  int total = 0;
  for (const Count& c : expected) {
    const std::string where = std::string("kind = '") + c.kind + "' AND book " +
                              (c.book ? std::string("= '") + c.book + "'" : std::string("IS NULL"));
    EXPECT_EQ(single("SELECT count(*) FROM passages WHERE " + where), std::to_string(c.passages)) << where;
    total += c.passages;
  }
  EXPECT_EQ(single("SELECT count(*) FROM passages"), std::to_string(total)) << "a kind outside the table";
}

TEST_F(BuiltDatabase, EveryHexagramHasItsPassages) {
  // Per hexagram: one judgement, 彖, 大象 and 雜卦 phrase, lines and 小象 at 1..6,
  // a 序卦 sentence except for 乾 and 坤, 用九/用六 and 文言 only for 乾 and 坤.
  const auto rows = query(
      "SELECT hexagram, sum(kind = 'judgement'), sum(kind = 'tuan'), sum(kind = 'image'), sum(kind = 'zagua'), "
      "group_concat(CASE kind WHEN 'line' THEN position END, ''), "
      "group_concat(CASE kind WHEN 'line_image' THEN position END, ''), "
      "sum(kind = 'xugua'), sum(kind = 'yong'), sum(kind = 'yong_image'), sum(kind = 'wenyan') "
      "FROM passages WHERE hexagram IS NOT NULL GROUP BY hexagram ORDER BY hexagram");
  ASSERT_EQ(rows.size(), 64u);
  for (int h = 1; h <= 64; ++h) {
    const Row& row = rows[static_cast<std::size_t>(h - 1)];
    SCOPED_TRACE(h);
    EXPECT_EQ(row[0], std::to_string(h));
    for (int column = 1; column <= 4; ++column)
      EXPECT_EQ(row[column], "1") << column;
    EXPECT_EQ(row[5], "123456");
    EXPECT_EQ(row[6], "123456");
    EXPECT_EQ(row[7], h <= 2 ? "0" : "1");
    EXPECT_EQ(row[8], h <= 2 ? "1" : "0");
    EXPECT_EQ(row[9], h <= 2 ? "1" : "0");
    EXPECT_EQ(row[10], h == 1 ? "12" : h == 2 ? "2" : "0");
  }
}

TEST_F(BuiltDatabase, SeqFollowsTheReadingOrder) {
  const std::map<std::string, int> kindRank = {
      {"judgement", 0}, {"tuan", 1},  {"image", 2},       {"line", 3},  {"line_image", 3},
      {"yong", 4},      {"yong_image", 4}, {"wenyan", 5}, {"xugua", 6}, {"zagua", 7}};
  const std::map<std::string, int> bookRank = {{"系辞上", 0}, {"系辞下", 1}, {"说卦", 2}, {"序卦", 3}, {"杂卦", 4}};
  const auto rows = query("SELECT seq, hexagram, kind, book, position FROM passages ORDER BY seq");
  std::tuple<int, int, int, int> previous{0, 0, 0, 0};
  int expectedSeq = 1;
  for (const Row& row : rows) {
    SCOPED_TRACE(*row[0]);
    EXPECT_EQ(*row[0], std::to_string(expectedSeq++));
    const int position = row[4] ? std::stoi(*row[4]) : 0;
    std::tuple<int, int, int, int> key;
    if (row[1]) {
      ASSERT_TRUE(kindRank.contains(*row[2]));
      key = {std::stoi(*row[1]), kindRank.at(*row[2]), position, *row[2] == "line_image" || *row[2] == "yong_image"};
    } else {
      ASSERT_EQ(*row[2], "paragraph");
      ASSERT_TRUE(row[3] && bookRank.contains(*row[3]));
      key = {65 + bookRank.at(*row[3]), 0, position, 0};
    }
    EXPECT_LT(previous, key);
    previous = key;
  }
}

TEST_F(BuiltDatabase, KnownPassagesInBothScripts) {
  struct Known {
    const char* where;
    const char* traditional;
    const char* simplified;
  };
  const Known known[] = {
      {"hexagram = 1 AND kind = 'line_image' AND position = 1", "潛龍勿用，陽在下也。", "潜龙勿用，阳在下也。"},
      {"hexagram = 1 AND kind = 'line' AND position = 3", "君子終日乾乾，夕惕若厲，无咎。", "君子终日乾乾，夕惕若厉，无咎。"},
      {"hexagram = 1 AND kind = 'yong'", "見群龍无首，吉。", "见群龙无首，吉。"},
      {"hexagram = 2 AND kind = 'yong'", "利永貞。", "利永贞。"},
      {"hexagram = 2 AND kind = 'yong_image'", "用六永貞，以大終也。", "用六永贞，以大终也。"},
      {"hexagram = 29 AND kind = 'judgement'", "習坎，有孚，維心亨，行有尚。", "习坎，有孚，维心亨，行有尚。"},
      {"hexagram = 31 AND kind = 'image'", "山上有澤，咸。君子以虛受人。", "山上有泽，咸。君子以虚受人。"},
      {"hexagram = 1 AND kind = 'zagua'", "《乾》剛", "《乾》刚"},
      {"hexagram = 43 AND kind = 'zagua'", "《夬》、決也，剛決柔也。君子道長，小人道憂也。",
       "《夬》、决也，刚决柔也。君子道长，小人道忧也。"},
      {"hexagram = 4 AND kind = 'xugua'", "物生必蒙，故受之以《蒙》。《蒙》者、蒙也，物之稺也。",
       "物生必蒙，故受之以《蒙》。《蒙》者、蒙也，物之稺也。"},
      {"hexagram = 1 AND kind = 'wenyan' AND position = 1",
       "「元」者、善之長也，「亨」者、嘉之會也，《利》者、義之和也，「貞」者、事之幹也。君子體仁足以長人，嘉會足以合禮，"
       "利物足以和義，貞固足以幹事。君子行此四德者，故曰「乾、元、亨、利、貞」。",
       "“元”者、善之长也，“亨”者、嘉之会也，《利》者、义之和也，“贞”者、事之干也。君子体仁足以长人，嘉会足以合礼，"
       "利物足以和义，贞固足以干事。君子行此四德者，故曰“乾、元、亨、利、贞”。"},
      {"book = '系辞上' AND position = 1",
       "天尊地卑，乾坤定矣。卑高以陳，貴賤位矣。動靜有常，剛柔斷矣。方以類聚，物以群分，吉凶生矣。在天成象，在地成形，"
       "變化見矣。是故剛柔相摩，八卦相盪，鼓之以雷霆，潤之以風雨。日月運行，一寒一暑。乾道成男，坤道成女，乾知大始，"
       "坤作成物。乾以易知，坤以簡能。易則易知，簡則易從。易知則有親，易從則有功。有親則可久，有功則可大。可久則賢人之德，"
       "可大則賢人之業。易簡而天下之理得矣。天下之理得，而成位乎其中矣。",
       "天尊地卑，乾坤定矣。卑高以陈，贵贱位矣。动静有常，刚柔断矣。方以类聚，物以群分，吉凶生矣。在天成象，在地成形，"
       "变化见矣。是故刚柔相摩，八卦相荡，鼓之以雷霆，润之以风雨。日月运行，一寒一暑。乾道成男，坤道成女，乾知大始，"
       "坤作成物。乾以易知，坤以简能。易则易知，简则易从。易知则有亲，易从则有功。有亲则可久，有功则可大。可久则贤人之德，"
       "可大则贤人之业。易简而天下之理得矣。天下之理得，而成位乎其中矣。"},
  };
  for (const Known& k : known) {
    const auto rows = query(std::string("SELECT traditional, simplified FROM passages WHERE ") + k.where);
    ASSERT_EQ(rows.size(), 1u) << k.where;
    EXPECT_EQ(rows[0][0], k.traditional) << k.where;
    EXPECT_EQ(rows[0][1], k.simplified) << k.where;
  }
}

TEST_F(BuiltDatabase, ClassicTextsAreTheTableTextsAndAgreeInBothScripts) {
  // The simplified 卦辞, 大象 and 爻辞 are the 卦象 table's own texts, and t2s of
  // the traditional ones gives them back exactly, punctuation included.
  const texts::SimplifiedConverter converter;
  const char* columns[] = {"卦辞", "卦象", "初爻爻辞", "二爻爻辞", "三爻爻辞", "四爻爻辞", "五爻爻辞", "上爻爻辞"};
  int compared = 0;
  for (int i = 0; i < 8; ++i) {
    const std::string kind = i == 0 ? "judgement" : i == 1 ? "image" : "line";
    const std::string position = i < 2 ? "p.position IS NULL" : "p.position = " + std::to_string(i - 1);
    const auto rows = query(std::string("SELECT g.id, g.") + columns[i] + ", p.simplified, p.traditional FROM [卦象] g " +
                            "JOIN passages p ON p.hexagram = g.id AND p.kind = '" + kind + "' AND " + position +
                            " ORDER BY g.id");
    ASSERT_EQ(rows.size(), 64u) << columns[i];
    for (const Row& row : rows) {
      SCOPED_TRACE(*row[0] + " " + columns[i]);
      EXPECT_EQ(row[2], row[1]);
      EXPECT_EQ(converter.toSimplified(*row[3]), *row[1]);
      ++compared;
    }
  }
  EXPECT_EQ(compared, 64 * 8);
}

TEST_F(BuiltDatabase, CommentariesAreConvertedWithoutMarksOrLabels) {
  const texts::SimplifiedConverter converter;
  const auto rows = query(
      "SELECT seq, traditional, simplified FROM passages WHERE kind NOT IN ('judgement', 'image', 'line')");
  ASSERT_EQ(rows.size(), 633u);  // every passage but the 512 texts of the classic
  for (const Row& row : rows) {
    SCOPED_TRACE(*row[0]);
    ASSERT_FALSE(row[1]->empty());
    EXPECT_EQ(*row[2], texts::withSimplifiedQuotes(converter.toSimplified(*row[1])));
    for (const char* mark : {"（", "）", "〔", "〕", "《象》曰", "《彖》曰", "《文言》曰"})
      EXPECT_EQ(row[1]->find(mark), std::string::npos) << mark << " in " << *row[1];
    for (const char* quote : {"「", "」", "『", "』"})
      EXPECT_EQ(row[2]->find(quote), std::string::npos) << quote << " in " << *row[2];
  }
}

TEST_F(BuiltDatabase, TraditionalNamesMatchTheSimplifiedNames) {
  const texts::SimplifiedConverter converter;
  const auto rows = query(
      "SELECT t.hexagram, t.name, t.short_name, g.名称 FROM traditional_names t JOIN [卦象] g ON g.id = t.hexagram "
      "ORDER BY t.hexagram");
  ASSERT_EQ(rows.size(), 64u);
  for (const Row& row : rows) {
    SCOPED_TRACE(*row[1]);
    // t2s keeps the traditional-only graphs 無 and 遯 that the simplified names write 无 and 遁.
    std::string simplified = converter.toSimplified(*row[1]);
    for (const auto& [from, to] : {std::pair{"無", "无"}, std::pair{"遯", "遁"}})
      if (const auto at = simplified.find(from); at != std::string::npos)
        simplified.replace(at, std::string(from).size(), to);
    EXPECT_EQ(simplified, *row[3]);
    EXPECT_TRUE(row[1]->ends_with(*row[2]) || row[1]->starts_with(*row[2] + "為"));
  }
  const std::map<int, std::pair<std::string, std::string>> known = {
      {1, {"乾為天", "乾"}}, {25, {"天雷無妄", "無妄"}}, {32, {"雷風恆", "恆"}},
      {33, {"天山遯", "遯"}}, {58, {"兌為澤", "兌"}},   {63, {"水火既濟", "既濟"}}};
  for (const auto& [hexagram, names] : known) {
    const auto& row = rows[static_cast<std::size_t>(hexagram - 1)];
    EXPECT_EQ(row[1], names.first);
    EXPECT_EQ(row[2], names.second);
  }
}

}  // namespace
}  // namespace orlenta
