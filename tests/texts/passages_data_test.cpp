// The whole text in the built 六十四.mdb: the passages in both scripts, their
// counts, a few known passages, the agreement of the two scripts, the received
// readings and chapters decided in EDITORIAL.md, and the traditional names.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tools/passage_generator/script_conversion.h"
#include "tools/passage_generator/simplified_readings.h"
#include "tools/passage_generator/utf8_text.h"

namespace orlenta {
namespace {

// ORLENTA_RUNTIME_DIR is a string literal joined to the file name at compile time. The tests read
// the database the build produced.
const std::string kDatabase = ORLENTA_RUNTIME_DIR "/六十四.mdb";

using Row = std::vector<std::optional<std::string>>;

// Each test opens the database read-only, so no test can change what another reads. The ASSERT in
// SetUp stops a test when the file cannot be opened.
class BuiltDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(sqlite3_open_v2(kDatabase.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << kDatabase;
  }
  void TearDown() override { sqlite3_close(db_); }

  // Returns every result row as text columns, with NULL columns as nullopt. SQLite renders
  // integers as decimal text, so counts compare as strings such as "64". When prepare fails, the
  // EXPECT reports the SQL and statement stays null, so the loop is skipped and an empty vector
  // comes back.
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

  // The first column of the only row. When the query gives no row, several rows or a NULL, it
  // returns a marker such as "<0 rows>" or "<1 rows>", so the failure shows in the comparison
  // instead of breaking the test.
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
  // A null book selects passages with book IS NULL, the ones tied to a hexagram. Only the
  // paragraph kind is counted per book.
  const Count expected[] = {
      {"judgement", nullptr, 64},   {"tuan", nullptr, 64},    {"image", nullptr, 64},      {"line", nullptr, 384},
      {"line_image", nullptr, 384}, {"yong", nullptr, 2},     {"yong_image", nullptr, 2},  {"wenyan", nullptr, 14},
      {"xugua", nullptr, 62},       {"zagua", nullptr, 64},   {"paragraph", "系辞上", 12}, {"paragraph", "系辞下", 12},
      {"paragraph", "说卦", 11},    {"paragraph", "序卦", 2}, {"paragraph", "杂卦", 1},
  };
  // The sum of the table: 64 × 3 + 384 × 2 + 2 + 2 + 14 + 62 + 64 + 12 + 12 + 11 + 2 + 1 = 1142.
  int total = 0;
  for (const Count& c : expected) {
    const std::string where = std::string("kind = '") + c.kind + "' AND book " +
                              (c.book ? std::string("= '") + c.book + "'" : std::string("IS NULL"));
    EXPECT_EQ(single("SELECT count(*) FROM passages WHERE " + where), std::to_string(c.passages)) << where;
    total += c.passages;
  }
  // The whole table must hold exactly that sum, so a row whose kind or book the table does not
  // list fails here.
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
  // GROUP BY gives one row per hexagram number present, so exactly 64 rows come back, in hexagram
  // order.
  ASSERT_EQ(rows.size(), 64u);
  for (int h = 1; h <= 64; ++h) {
    const Row& row = rows[static_cast<std::size_t>(h - 1)];
    SCOPED_TRACE(h);
    EXPECT_EQ(row[0], std::to_string(h));
    // Columns 1 to 4 are sums of comparisons, each 0 or 1, so they count the rows of that kind.
    for (int column = 1; column <= 4; ++column) EXPECT_EQ(row[column], "1") << column;
    // group_concat joins the positions of the line rows with no separator, so six lines at 1 to 6
    // read "123456". A missing, doubled or misplaced line changes the string.
    EXPECT_EQ(row[5], "123456");
    EXPECT_EQ(row[6], "123456");
    // 序卦 has a sentence for hexagrams 3 to 64 only, the 62 of the count table.
    EXPECT_EQ(row[7], h <= 2 ? "0" : "1");
    EXPECT_EQ(row[8], h <= 2 ? "1" : "0");
    EXPECT_EQ(row[9], h <= 2 ? "1" : "0");
    // 文言 has twelve paragraphs on 乾 and two on 坤, the 14 of the count table.
    EXPECT_EQ(row[10], h == 1 ? "12" : h == 2 ? "2" : "0");
  }
}

// Builds a sort key for each row in seq order and requires the keys to rise strictly. It also
// requires seq to run 1, 2, 3 … with no gap.
TEST_F(BuiltDatabase, SeqFollowsTheReadingOrder) {
  const std::map<std::string, int> kindRank = {{"judgement", 0},  {"tuan", 1}, {"image", 2},      {"line", 3},
                                               {"line_image", 3}, {"yong", 4}, {"yong_image", 4}, {"wenyan", 5},
                                               {"xugua", 6},      {"zagua", 7}};
  // The book rank fixes the order of the five books after the last hexagram.
  const std::map<std::string, int> bookRank = {{"系辞上", 0}, {"系辞下", 1}, {"说卦", 2}, {"序卦", 3}, {"杂卦", 4}};
  const auto rows = query("SELECT seq, hexagram, kind, book, position FROM passages ORDER BY seq");
  // Starts below any key of hexagram 1: its judgement has the key (1,0,0,0).
  std::tuple<int, int, int, int> previous{0, 0, 0, 0};
  int expectedSeq = 1;
  for (const Row& row : rows) {
    SCOPED_TRACE(*row[0]);
    EXPECT_EQ(*row[0], std::to_string(expectedSeq++));
    // A NULL position, as on a judgement or a 彖, counts as 0 and sorts first within its kind.
    const int position = row[4] ? std::stoi(*row[4]) : 0;
    std::tuple<int, int, int, int> key;
    if (row[1]) {
      ASSERT_TRUE(kindRank.contains(*row[2]));
      key = {std::stoi(*row[1]), kindRank.at(*row[2]), position, *row[2] == "line_image" || *row[2] == "yong_image"};
    } else {
      ASSERT_EQ(*row[2], "paragraph");
      ASSERT_TRUE(row[3] && bookRank.contains(*row[3]));
      // Book paragraphs get a first key element from 65 (系辞上) to 69 (杂卦), above every hexagram
      // number, so all books must come after all 64 hexagrams.
      key = {65 + bookRank.at(*row[3]), 0, position, 0};
    }
    // The strict comparison also fails on two rows with the same key, such as a line repeated at
    // one position.
    EXPECT_LT(previous, key);
    previous = key;
  }
}

// Whole passages compared character for character in both scripts, punctuation included. Each
// where must select exactly one passage.
TEST_F(BuiltDatabase, KnownPassagesInBothScripts) {
  struct Known {
    const char* where;
    const char* traditional;
    const char* simplified;
  };
  const Known known[] = {
      {"hexagram = 1 AND kind = 'line_image' AND position = 1", "潛龍勿用，陽在下也。", "潜龙勿用，阳在下也。"},
      {"hexagram = 1 AND kind = 'line' AND position = 3", "君子終日乾乾，夕惕若厲，无咎。",
       "君子终日乾乾，夕惕若厉，无咎。"},
      {"hexagram = 1 AND kind = 'yong'", "見群龍无首，吉。", "见群龙无首，吉。"},
      {"hexagram = 2 AND kind = 'yong'", "利永貞。", "利永贞。"},
      {"hexagram = 2 AND kind = 'yong_image'", "用六永貞，以大終也。", "用六永贞，以大终也。"},
      {"hexagram = 29 AND kind = 'judgement'", "習坎，有孚，維心亨，行有尚。", "习坎，有孚，维心亨，行有尚。"},
      {"hexagram = 31 AND kind = 'image'", "山上有澤，咸。君子以虛受人。", "山上有泽，咸。君子以虚受人。"},
      {"hexagram = 1 AND kind = 'zagua'", "《乾》剛", "《乾》刚"},
      {"hexagram = 43 AND kind = 'zagua'", "《夬》、決也，剛決柔也。君子道長，小人道憂也。",
       "《夬》、决也，刚决柔也。君子道长，小人道忧也。"},
      {"hexagram = 4 AND kind = 'xugua'", "物生必蒙，故受之以《蒙》。《蒙》者、蒙也，物之稺也。",
       "物生必蒙，故受之以《蒙》。《蒙》者、蒙也，物之稚也。"},
      {"hexagram = 1 AND kind = 'wenyan' AND position = 1",
       "「元」者、善之長也，「亨」者、嘉之會也，「利」者、義之和也，「貞」者、事之幹也。君子體仁足以長人，嘉會足以合禮"
       "，"
       "利物足以和義，貞固足以幹事。君子行此四德者，故曰「乾、元、亨、利、貞」。",
       "“元”者、善之长也，“亨”者、嘉之会也，“利”者、义之和也，“贞”者、事之干也。君子体仁足以长人，嘉会足以合礼，"
       "利物足以和义，贞固足以干事。君子行此四德者，故曰“乾、元、亨、利、贞”。"},
      {"book = '系辞上' AND position = 1",
       "天尊地卑，乾坤定矣。卑高以陳，貴賤位矣。動靜有常，剛柔斷矣。方以類聚，物以群分，吉凶生矣。在天成象，在地成形，"
       "變化見矣。是故剛柔相摩，八卦相盪，鼓之以雷霆，潤之以風雨。日月運行，一寒一暑。乾道成男，坤道成女，乾知大始，"
       "坤作成物。乾以易知，坤以簡能。易則易知，簡則易從。易知則有親，易從則有功。有親則可久，有功則可大。可久則賢人之"
       "德，"
       "可大則賢人之業。易簡而天下之理得矣。天下之理得，而成位乎其中矣。",
       "天尊地卑，乾坤定矣。卑高以陈，贵贱位矣。动静有常，刚柔断矣。方以类聚，物以群分，吉凶生矣。在天成象，在地成形，"
       "变化见矣。是故刚柔相摩，八卦相荡，鼓之以雷霆，润之以风雨。日月运行，一寒一暑。乾道成男，坤道成女，乾知大始，"
       "坤作成物。乾以易知，坤以简能。易则易知，简则易从。易知则有亲，易从则有功。有亲则可久，有功则可大。可久则贤人之"
       "德，"
       "可大则贤人之业。易简而天下之理得矣。天下之理得，而成位乎其中矣。"},
  };
  // ASSERT_EQ on the row count stops the test before the texts are compared when the where selects
  // no passage or several.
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
  // Columns of the 卦象 table. Index 0 is the judgement, 1 the image, and 2 to 7 the lines at
  // position i − 1, so 初爻 is position 1 and 上爻 position 6.
  const char* columns[] = {"卦辞", "卦象", "初爻爻辞", "二爻爻辞", "三爻爻辞", "四爻爻辞", "五爻爻辞", "上爻爻辞"};
  int compared = 0;
  for (int i = 0; i < 8; ++i) {
    const std::string kind = i == 0 ? "judgement" : i == 1 ? "image" : "line";
    // The judgement and the image carry no position, so they are joined with position IS NULL.
    const std::string position = i < 2 ? "p.position IS NULL" : "p.position = " + std::to_string(i - 1);
    const auto rows =
        query(std::string("SELECT g.id, g.") + columns[i] + ", p.simplified, p.traditional FROM [卦象] g " +
              "JOIN passages p ON p.hexagram = g.id AND p.kind = '" + kind + "' AND " + position + " ORDER BY g.id");
    ASSERT_EQ(rows.size(), 64u) << columns[i];
    for (const Row& row : rows) {
      SCOPED_TRACE(*row[0] + " " + columns[i]);
      // The stored simplified text must equal the table's own column exactly.
      EXPECT_EQ(row[2], row[1]);
      // Converting the traditional text must give back that same column, a check that the two
      // scripts agree.
      EXPECT_EQ(converter.toSimplified(*row[3]), *row[1]);
      ++compared;
    }
  }
  // 8 columns × 64 hexagrams = 512 comparisons, so a skipped column or hexagram would show here.
  EXPECT_EQ(compared, 64 * 8);
}

TEST_F(BuiltDatabase, CommentariesAreConvertedWithoutMarksOrLabels) {
  // The simplified commentary is t2s of the traditional one but where the
  // simplified readings of EDITORIAL.md say otherwise.
  const texts::SimplifiedConverter converter;
  std::ifstream editorial(ORLENTA_TEXTS_DIR "/EDITORIAL.md");
  std::stringstream markdown;
  markdown << editorial.rdbuf();
  // The readings are parsed from EDITORIAL.md with the converter. An empty list means the file was
  // not read or holds no readings, and the test stops instead of checking plain t2s alone.
  std::vector<texts::SimplifiedReading> readings = texts::readSimplifiedReadings(markdown.str(), converter);
  ASSERT_FALSE(readings.empty());
  const auto rows =
      query("SELECT seq, traditional, simplified FROM passages WHERE kind NOT IN ('judgement', 'image', 'line')");
  // 1142 passages minus the 512 texts of the classic (64 judgements, 64 images, 384 lines) leaves
  // 630.
  ASSERT_EQ(rows.size(), 630u);  // every passage but the 512 texts of the classic
  for (const Row& row : rows) {
    SCOPED_TRACE(*row[0]);
    ASSERT_FALSE(row[1]->empty());
    // The expected simplified text applies three steps in order: t2s, then the EDITORIAL.md
    // readings on its output, then the simplified quote marks.
    EXPECT_EQ(*row[2],
              texts::withSimplifiedQuotes(texts::withSimplifiedReadings(converter.toSimplified(*row[1]), readings)));
    // The traditional text must keep none of the source's parentheses, brackets or commentary
    // labels such as 《象》曰.
    for (const char* mark : {"（", "）", "〔", "〕", "《象》曰", "《彖》曰", "《文言》曰"})
      EXPECT_EQ(row[1]->find(mark), std::string::npos) << mark << " in " << *row[1];
    // The simplified text must hold none of the corner-bracket quotes; the known passages show
    // they become “ and ”.
    for (const char* quote : {"「", "」", "『", "』"})
      EXPECT_EQ(row[2]->find(quote), std::string::npos) << quote << " in " << *row[2];
  }
}

// The reads text must occur in the passage and the notRead text must not occur anywhere in it. For
// example, "，，" on 比's 彖 means no doubled comma is left.
TEST_F(BuiltDatabase, CommentariesReadTheReceivedText) {
  // Each decision on the base text: what the passage reads, and the conjecture
  // or slip it no longer reads (its characters without punctuation).
  struct Reading {
    const char* where;
    const char* reads;
    const char* notRead;
  };
  const Reading readings[] = {
      {"hexagram = 8 AND kind = 'tuan'", "《比》、「吉」也，《比》、輔也，下順從也，「原筮元、永貞无咎」，以剛中也。",
       "，，"},
      {"hexagram = 4 AND kind = 'tuan'", "童蒙求我", "童蒙來求我"},
      {"hexagram = 4 AND kind = 'judgement'", "童蒙求我", "來"},
      {"hexagram = 5 AND kind = 'line_image' AND position = 2", "需于沙，衍在中也。雖小有言，以「終吉」也。", "行在中"},
      {"hexagram = 5 AND kind = 'line_image' AND position = 6", "敬之終吉，雖不當位", "」也"},
      {"hexagram = 17 AND kind = 'tuan'", "而天下隨時，隨時之義大矣哉", "隨之"},
      {"hexagram = 22 AND kind = 'tuan'", "故「小利有攸往」。天文也。", "剛柔交錯"},
      {"hexagram = 26 AND kind = 'tuan'", "輝光日新", "煇"},
      {"hexagram = 34 AND kind = 'line_image' AND position = 3", "「小人用壯、君子罔」也。", "君子用罔"},
      {"hexagram = 48 AND kind = 'tuan'", "乃以剛中也。汔至、亦未繘井，未有功也", "往來井"},
      {"hexagram = 51 AND kind = 'tuan'", "驚遠而懼邇也。出可以守宗廟社稷", "匕鬯"},
      {"hexagram = 62 AND kind = 'tuan'", "《小過》、小者過而亨也。", "《小過》亨"},
      {"hexagram = 64 AND kind = 'line_image' AND position = 2", "九二貞吉，中以行正也。", "行直"},
      {"hexagram = 1 AND kind = 'wenyan' AND position = 4", "夕惕若、厲、无咎", "旡"},
      {"hexagram = 1 AND kind = 'wenyan' AND position = 10", "《乾》「元」者、始而亨者也。", "亨」者"},
      {"hexagram = 1 AND kind = 'wenyan' AND position = 1", "「利」者、義之和也", "《利》"},
      {"hexagram = 2 AND kind = 'wenyan' AND position = 2", "地道「无成」而代「有終」也", "無成"},
      {"hexagram = 3 AND kind = 'line' AND position = 3", "即鹿无虞", "無虞"},
      {"hexagram = 3 AND kind = 'line_image' AND position = 3", "即鹿无虞", "無虞"},
      {"hexagram = 29 AND kind = 'line' AND position = 5", "祗既平", "衹"},
      {"hexagram = 4 AND kind = 'line_image' AND position = 2", "剛柔接也", "剛柔節"},
      {"hexagram = 28 AND kind = 'tuan'", "棟橈", "撓"},
      {"hexagram = 36 AND kind = 'line_image' AND position = 3", "乃大得也", "得大"},
      {"hexagram = 40 AND kind = 'tuan'", "皆甲坼", "圻"},
      {"hexagram = 61 AND kind = 'line' AND position = 2", "鳴鶴在陰", "鶴鳴"},
      {"hexagram = 10 AND kind = 'xugua'", "故受之以《履》。", "禮也"},
      {"hexagram = 26 AND kind = 'xugua'", "有无妄，然後可畜", "物然後"},
      {"book = '系辞上' AND position = 8", "《易》曰：『負且乘，致寇至。』盜之招也。", "』，"},
      {"book = '系辞上' AND position = 11", "立成器，以為天下利", "立功"},
      {"book = '系辞上' AND position = 11", "莫大乎蓍龜", "莫善"},
      {"book = '系辞下' AND position = 5", "力小而任重", "力少"},
      {"book = '系辞下' AND position = 5", "『屨校滅趾，无咎。』", "『履校"},
      {"book = '系辞下' AND position = 5", "『不遠復，无祗悔，元吉。』", "衹"},
      {"book = '系辞下' AND position = 6", "辨物正言", "辯物"},
      {"book = '系辞下' AND position = 7", "《困》、德之辨也", "德之辯"},
      {"book = '说卦' AND position = 3", "八卦相錯", "八封"},
      {"book = '说卦' AND position = 11", "為寡髮", "宣髮"},
      {"book = '说卦' AND position = 11", "為甲冑", "甲胃"},
  };
  // Each where must name exactly one passage, or the ASSERT stops the test.
  for (const Reading& r : readings) {
    const auto rows = query(std::string("SELECT traditional FROM passages WHERE ") + r.where);
    ASSERT_EQ(rows.size(), 1u) << r.where;
    EXPECT_NE(rows[0][0]->find(r.reads), std::string::npos) << r.where << ": " << *rows[0][0];
    EXPECT_EQ(rows[0][0]->find(r.notRead), std::string::npos) << r.where << ": " << *rows[0][0];
  }
}

// Checks where each 文言 paragraph starts and ends, so a section boundary that moves by a sentence
// fails.
TEST_F(BuiltDatabase, WenyanParagraphsFollowTheSections) {
  // 乾: 君子以成德為行 opens the section on 初九; 坤: 履霜…蓋言順也 closes the one on 初六.
  const struct {
    const char* where;
    const char* begins;
    const char* ends;
  } paragraphs[] = {
      {"hexagram = 1 AND position = 11", "大哉乾乎！", "雲行雨施，天下平也。"},
      {"hexagram = 1 AND position = 12", "君子以成德為行，日可見之行也。「潛」之為言也", "其唯聖人乎！"},
      {"hexagram = 2 AND position = 1", "《坤》至柔而動也剛", "由辯之不早辯也。《易》曰：「履霜、堅冰至」，蓋言順也。"},
      {"hexagram = 2 AND position = 2", "「直」其正也，", "天玄而地黃。"},
  };
  // single returns a "<N rows>" marker when the where does not name exactly one paragraph. That
  // marker starts and ends with neither text, so the case fails.
  for (const auto& p : paragraphs) {
    const std::string text =
        single(std::string("SELECT traditional FROM passages WHERE kind = 'wenyan' AND ") + p.where);
    EXPECT_TRUE(text.starts_with(p.begins)) << p.where << ": " << text;
    EXPECT_TRUE(text.ends_with(p.ends)) << p.where << ": " << text;
  }
}

// The punctuation rows of the base text: 曰 introduces a quotation with ：,
// and a quotation that its sentence goes on to explain takes ， not 。, in
// both scripts.
TEST_F(BuiltDatabase, QuotationsAreIntroducedWithAColonAndNoFullStopCutsASentence) {
  // Both columns are searched, since each script has its own quote marks.
  for (const char* column : {"traditional", "simplified"}) {
    SCOPED_TRACE(column);
    // The wrong patterns are 曰 followed by 、 instead of ：, and a closing quote followed by 。
    // before 何謂也 or 則是, each in traditional and simplified form.
    for (const char* wrong : {"曰、", "」。何謂也", "”。何谓也", "」。則是", "”。则是"}) {
      const auto rows = query(std::string("SELECT hexagram, kind, position FROM passages WHERE instr(") + column +
                              ", '" + wrong + "') > 0");
      EXPECT_TRUE(rows.empty()) << wrong << " in " << rows.size() << " passages, the first of hexagram "
                                << (rows.empty() ? std::string() : *rows[0][0]);
    }
  }
  // Passages that show the rule kept: 曰 followed by ：, and ， after a quotation that its sentence
  // goes on to explain.
  const struct {
    const char* where;
    const char* traditional;
    const char* simplified;
  } received[] = {
      {"hexagram = 13 AND kind = 'tuan'", "《同人》曰：「同人于野、亨、利涉大川」，乾行也",
       "《同人》曰：“同人于野、亨、利涉大川”，乾行也"},
      {"hexagram = 63 AND kind = 'tuan'", "利貞，剛柔正而位當也。", "利贞，刚柔正而位当也。"},
      {"hexagram = 11 AND kind = 'tuan'", "吉、亨，則是天地交而萬物通也", "吉、亨，则是天地交而万物通也"},
      {"hexagram = 1 AND kind = 'wenyan' AND instr(traditional, '九五曰') > 0",
       "九五曰：「飛龍在天、利見大人」，何謂也？", "九五曰：“飞龙在天、利见大人”，何谓也？"},
  };
  for (const auto& r : received) {
    const auto rows = query(std::string("SELECT traditional, simplified FROM passages WHERE ") + r.where);
    ASSERT_EQ(rows.size(), 1u) << r.where;
    EXPECT_NE(rows[0][0]->find(r.traditional), std::string::npos) << r.where << ": " << *rows[0][0];
    EXPECT_NE(rows[0][1]->find(r.simplified), std::string::npos) << r.where << ": " << *rows[0][1];
  }
}

// Each book's chapters in seq order must number 1 to n, and each chapter's simplified text must
// begin with its opening.
TEST_F(BuiltDatabase, BooksAreCutIntoTheChaptersReadersNumber) {
  // The simplified opening of every chapter, in order; 天一地二…天九地十 stays
  // where the received text has it, at the end of 系辞上 第十章.
  const std::map<std::string, std::vector<std::string>> openings = {
      {"系辞上",
       {"天尊地卑", "圣人设卦观象", "彖者、言乎象者也", "《易》与天地准", "一阴一阳之谓道", "夫《易》、广矣大矣",
        "子曰：“《易》、其至矣乎", "圣人有以见天下之赜", "大衍之数五十", "《易》有圣人之道四焉",
        "子曰：“夫《易》、何为者也", "《易》曰：“自天祐之"}},
      {"系辞下",
       {"八卦成列", "古者包牺氏之王天下也", "是故《易》者、象也", "阳卦多阴", "《易》曰：“憧憧往来",
        "子曰：“乾坤，其《易》之门邪", "《易》之兴也，其于中古乎", "《易》之为书也不可远", "《易》之为书也，原始要终",
        "《易》之为书也，广大悉备", "《易》之兴也，其当殷之末世", "夫乾、天下之至健也"}},
      {"说卦",
       {"昔者圣人之作《易》也，幽赞于神明", "昔者圣人之作《易》也，将以顺性命之理", "天地定位", "雷以动之", "帝出乎震",
        "神也者", "乾、健也", "乾为马", "乾为首", "乾、天也", "乾为天"}},
      {"序卦", {"有天地，然后万物生焉", "有天地然后有万物"}},
      {"杂卦", {"《乾》刚《坤》柔"}},
  };
  for (const auto& [book, expected] : openings) {
    const auto rows = query("SELECT position, simplified FROM passages WHERE book = '" + book + "' ORDER BY seq");
    // The chapter counts follow from the opening lists: 12, 12, 11, 2 and 1, the same as the count
    // table.
    ASSERT_EQ(rows.size(), expected.size()) << book;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i][0], std::to_string(i + 1)) << book;
      EXPECT_TRUE(rows[i][1]->starts_with(expected[i])) << book << " " << i + 1 << ": " << rows[i][1]->substr(0, 60);
    }
  }
  // 天九，地十。 must close 系辞上 第十章, and 说卦 第十一章 must end with 为羊。
  EXPECT_TRUE(
      single("SELECT simplified FROM passages WHERE book = '系辞上' AND position = 10").ends_with("天九，地十。"));
  EXPECT_TRUE(single("SELECT simplified FROM passages WHERE book = '说卦' AND position = 11").ends_with("为羊。"));
}

// Each case gives a form the simplified passage must contain and a variant it must not contain.
TEST_F(BuiltDatabase, SimplifiedCommentariesUseTheStandardForms) {
  struct Simplified {
    const char* where;
    const char* reads;
    const char* notRead;
  };
  const Simplified texts[] = {
      {"book = '系辞上' AND position = 11", "悬象著明", "县象"},
      {"book = '系辞上' AND position = 11", "聪明睿知", "叡"},
      {"hexagram = 1 AND kind = 'wenyan' AND position = 6", "圣人作而万物睹", "覩"},
      {"book = '系辞下' AND position = 2", "斫木为耜", "斲"},
      {"hexagram = 4 AND kind = 'xugua'", "物之稚也", "稺"},
      {"hexagram = 47 AND kind = 'tuan'", "刚掩也", "揜"},
      {"book = '系辞下' AND position = 5", "恶积而不可掩", "揜"},
      {"book = '说卦' AND position = 5", "万物之洁齐也", "絜"},
      {"book = '系辞下' AND position = 5", "据于蒺藜", "蒺蔾"},
      {"book = '系辞下' AND position = 5", "无祗悔", "衹"},
      {"book = '系辞下' AND position = 5", "天地絪缊", "𬘡"},
      {"book = '系辞下' AND position = 1", "夫坤、隤然", "𬯎"},
      {"book = '说卦' AND position = 11", "为矫輮", "𫐓"},
      {"hexagram = 26 AND kind = 'tuan'", "辉光日新", "𪸩"},
      // 辯 that means "distinguish" is 辨; 辯 "argue" stays 辩.
      {"hexagram = 1 AND kind = 'wenyan' AND position = 12", "问以辨之", "辩"},
      {"hexagram = 2 AND kind = 'wenyan' AND position = 1", "由辨之不早辨也", "辩"},
      {"hexagram = 14 AND kind = 'line_image' AND position = 4", "明辨晢也", "辩"},
      {"book = '系辞上' AND position = 3", "辨吉凶者存乎辞", "辩"},
      {"book = '系辞下' AND position = 6", "辨物正言", "辩"},
      {"book = '系辞下' AND position = 7", "《井》以辨义", "辩"},
      {"book = '系辞下' AND position = 9", "辨是与非", "辩"},
      {"hexagram = 6 AND kind = 'line_image' AND position = 1", "其辩明也", "其辨明"},
      // 乾 read gān keeps its graph.
      {"hexagram = 21 AND kind = 'line' AND position = 4", "噬乾胏", "干"},
      {"book = '说卦' AND position = 11", "为乾卦", "为干卦"},
  };
  // A where that names no passage or several gives the marker text, in which the reads form is not
  // found, so the case fails.
  for (const Simplified& t : texts) {
    const std::string text = single(std::string("SELECT simplified FROM passages WHERE ") + t.where);
    EXPECT_NE(text.find(t.reads), std::string::npos) << t.where << ": " << text;
    EXPECT_EQ(text.find(t.notRead), std::string::npos) << t.where << ": " << text;
  }
}

TEST_F(BuiltDatabase, SimplifiedTextsStayInTheCommonBlock) {
  // Every ideograph of every simplified passage lies in U+4E00–U+9FFF, where
  // readers' fonts have it: none from the extensions or the compatibility block.
  const auto rows = query("SELECT seq, simplified FROM passages");
  ASSERT_GT(rows.size(), 1000u);
  for (const Row& row : rows) {
    const std::u32string text = codePointsOf(*row[1]);
    for (const char32_t c : text) {
      // Counts as an ideograph: the radical blocks (U+2E80 to U+2FDF), Extension A, the
      // compatibility ideographs, everything from U+20000 up, and the common block.
      const bool ideograph = (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3400 && c <= 0x4DBF) ||
                             (c >= 0xF900 && c <= 0xFAFF) || c >= 0x20000 || (c >= 0x4E00 && c <= 0x9FFF);
      // Non-ideographs pass, and so does the common block. 𪸩, which lies above U+20000, would fail
      // and be named by its seq.
      EXPECT_TRUE(!ideograph || (c >= 0x4E00 && c <= 0x9FFF))
          << "seq " << *row[0] << ": " << utf8Of(std::u32string(1, c));
    }
  }
}

// The traditional names converted by t2s must give the simplified 名称 of the 卦象 table.
TEST_F(BuiltDatabase, TraditionalNamesMatchTheSimplifiedNames) {
  const texts::SimplifiedConverter converter;
  const auto rows = query(
      "SELECT t.hexagram, t.name, t.short_name, g.名称 FROM traditional_names t JOIN [卦象] g ON g.id = t.hexagram "
      "ORDER BY t.hexagram");
  ASSERT_EQ(rows.size(), 64u);
  for (const Row& row : rows) {
    SCOPED_TRACE(*row[1]);
    // t2s keeps the traditional-only graph 遯 that the simplified name writes 遁.
    std::string simplified = converter.toSimplified(*row[1]);
    // 遯 takes three bytes in UTF-8, so replacing 3 bytes at its offset swaps exactly that
    // character, and only its first occurrence.
    if (const auto at = simplified.find("遯"); at != std::string::npos) simplified.replace(at, 3, "遁");
    EXPECT_EQ(simplified, *row[3]);
    // The short name either ends the full name (天雷无妄 and 无妄) or opens it before 為 (乾為天 and 乾).
    EXPECT_TRUE(row[1]->ends_with(*row[2]) || row[1]->starts_with(*row[2] + "為"));
  }
  // Full and short traditional names for six hexagrams, checked exactly.
  const std::map<int, std::pair<std::string, std::string>> known = {{1, {"乾為天", "乾"}},  {25, {"天雷无妄", "无妄"}},
                                                                    {32, {"雷風恆", "恆"}}, {33, {"天山遯", "遯"}},
                                                                    {58, {"兌為澤", "兌"}}, {63, {"水火既濟", "既濟"}}};
  for (const auto& [hexagram, names] : known) {
    // Indexing by hexagram − 1 relies on the 64 rows running from 1 to 64 in order.
    const auto& row = rows[static_cast<std::size_t>(hexagram - 1)];
    EXPECT_EQ(row[1], names.first);
    EXPECT_EQ(row[2], names.second);
  }
}

}  // namespace
}  // namespace orlenta
