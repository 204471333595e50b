// The notes of 本義 and 程傳 in the built 六十四.mdb: known notes on the
// passages they explain and at the place the source prints them, every
// passage of the classic with its notes, valid places in both scripts, only
// characters the reader's fonts draw, and the list of the characters used.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "text/utf8.h"

namespace orlenta {
namespace {

const std::string kDatabase = ORLENTA_RUNTIME_DIR "/六十四.mdb";

using Row = std::vector<std::optional<std::string>>;

class BuiltNotes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(sqlite3_open_v2(kDatabase.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK) << kDatabase;
  }
  void TearDown() override { sqlite3_close(db_); }

  std::vector<Row> query(const std::string& sql, const std::vector<std::string>& bound = {}) {
    std::vector<Row> rows;
    sqlite3_stmt* statement = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
    for (std::size_t i = 0; i < bound.size(); ++i)
      sqlite3_bind_text(statement, static_cast<int>(i + 1), bound[i].c_str(), -1, SQLITE_TRANSIENT);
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

  sqlite3* db_ = nullptr;
};

// A note found by its passage and a phrase of its text: it lies on that passage,
// after the text the source prints before it.
TEST_F(BuiltNotes, KnownNotesStandAfterTheTextTheyExplain) {
  struct Known {
    const char* passage;  // SQL condition on passages p
    const char* source;
    const char* phrase;  // in the simplified note (LIKE pattern)
    const char* before;  // the traditional passage's text just before the note ("" = at its end)
  };
  const Known known[] = {
      {"p.hexagram = 1 AND p.kind = 'judgement'", "benyi", "六画者伏羲所画之卦也%", ""},
      {"p.hexagram = 1 AND p.kind = 'line' AND p.position = 1", "chengzhuan", "下爻为初%", "潛龍勿用。"},
      {"p.hexagram = 1 AND p.kind = 'line' AND p.position = 1", "benyi", "%潜藏也龙阳物也%", "潛龍勿用。"},
      {"p.hexagram = 1 AND p.kind = 'tuan'", "benyi", "此专以天道明乾义又析元亨利贞为四德%", "乃統天。"},
      {"p.hexagram = 1 AND p.kind = 'yong'", "benyi", "%", "吉。"},
      {"p.hexagram = 1 AND p.kind = 'line_image' AND p.position = 1", "chengzhuan", "阳气在下君子处微未可用也",
       "陽在下也。"},
      // The broken line for the glyph the digitisation could not encode.
      {"p.hexagram = 2 AND p.kind = 'judgement'", "benyi", "╍者耦也阴之数也%", ""},
      {"p.book = '系辞上'", "benyi", "%此第五章言道之体用不外乎阴阳而其所以然者则未尝倚于阴阳也", "陰陽不測之謂神。"},
      // Column faults repaired: 分 and 之 put back; 求 put back.
      {"p.book = '系辞上'", "benyi", "%此第一章以造化之实明作经之理又言乾坤之理分见于天地而人兼体之也",
       "而成位乎其中矣。"},
      {"p.book = '说卦'", "benyi", "%此第十一章广八卦之象其间多不可晓者求之于经亦不尽合也", ""},
      {"p.book = '杂卦'", "benyi", "以我临物曰与物来观我曰求%", "或與或求。"},
      {"p.hexagram = 3 AND p.kind = 'xugua'", "chengzhuan", "屯序卦曰有天地然后万物生焉%", ""},
      {"p.hexagram = 2 AND p.kind = 'line' AND p.position = 5", "benyi", "黄中色裳下饰%", ""},
      // After the last character of the quotation, read by a character row
      // (簮 簪) or by a placement row (卦 for 掛; 程傳's 吉 for 凶).
      {"p.hexagram = 16 AND p.kind = 'line' AND p.position = 4", "benyi", "九四卦之所由以为豫者也%", "朋盍簪。"},
      {"p.book = '系辞上'", "benyi", "大衍之数五十盖以河图中宫%", "故再扐而後掛。"},
      {"p.hexagram = 23 AND p.kind = 'line' AND p.position = 1", "chengzhuan", "阴之剥阳自下而上%", "蔑貞凶。"},
  };
  for (const Known& k : known) {
    const auto rows = query(
        "SELECT p.traditional, n.anchor_traditional FROM notes n JOIN passages p ON p.seq = n.passage "
        "WHERE " +
            std::string(k.passage) + " AND n.source = ?1 AND n.simplified LIKE ?2",
        {k.source, k.phrase});
    ASSERT_EQ(rows.size(), 1u) << k.passage << " " << k.phrase;
    const std::u32string text = codePointsOf(*rows[0][0]);
    const std::size_t anchor = std::stoul(*rows[0][1]);
    ASSERT_LE(anchor, text.size()) << k.phrase;
    const std::u32string before = codePointsOf(k.before);
    if (before.empty()) EXPECT_EQ(anchor, text.size()) << k.phrase;
    else EXPECT_TRUE(text.substr(0, anchor).ends_with(before)) << k.phrase << " after: " << *rows[0][0];
  }
}

TEST_F(BuiltNotes, EveryClassicUnitHasItsNotes) {
  // 本義 notes each 卦辭 and 爻辭 once; 程傳 comments every 卦辭, 彖, 大象,
  // 爻辭, 小象 and the 序卦 sentence of each hexagram.
  const auto missing = query(
      "SELECT p.seq, p.hexagram, p.kind, p.position FROM passages p WHERE "
      "(p.kind IN ('judgement', 'line', 'yong') AND "
      " (SELECT count(*) FROM notes n WHERE n.passage = p.seq AND n.source = 'benyi') = 0) OR "
      "(p.kind IN ('judgement', 'tuan', 'image', 'line', 'line_image', 'yong', 'yong_image', 'xugua') AND "
      " (SELECT count(*) FROM notes n WHERE n.passage = p.seq AND n.source = 'chengzhuan') = 0)");
  for (const Row& row : missing)
    ADD_FAILURE() << "passage " << *row[0] << " (hexagram " << row[1].value_or("-") << " " << *row[2] << " "
                  << row[3].value_or("") << ") has no note";
  EXPECT_EQ(query("SELECT 1 FROM notes n WHERE n.source NOT IN ('benyi', 'chengzhuan') OR "
                  "NOT EXISTS (SELECT 1 FROM passages p WHERE p.seq = n.passage)")
                .size(),
            0u);
  EXPECT_GT(query("SELECT 1 FROM notes WHERE source = 'benyi'").size(), 1000u);
  EXPECT_GT(query("SELECT 1 FROM notes WHERE source = 'chengzhuan'").size(), 1200u);
}

TEST_F(BuiltNotes, PlacesLieInBothScriptsAtTheSameCharacter) {
  const auto rows = query(
      "SELECT n.id, p.traditional, p.simplified, n.anchor_traditional, n.anchor_simplified FROM notes n "
      "JOIN passages p ON p.seq = n.passage");
  ASSERT_FALSE(rows.empty());
  const auto characters = [](const std::u32string& text) {
    std::size_t count = 0;
    // Every character of the text, those beyond the common block (𪸩) too; no punctuation.
    for (const char32_t c : text) count += (c >= 0x3400 && !(c >= 0xFF00 && c <= 0xFFEF)) ? 1 : 0;
    return count;
  };
  for (const Row& row : rows) {
    const std::u32string traditional = codePointsOf(*row[1]), simplified = codePointsOf(*row[2]);
    const std::size_t t = std::stoul(*row[3]), s = std::stoul(*row[4]);
    ASSERT_LE(t, traditional.size()) << "note " << *row[0];
    ASSERT_LE(s, simplified.size()) << "note " << *row[0];
    EXPECT_EQ(characters(traditional.substr(0, t)), characters(simplified.substr(0, s))) << "note " << *row[0];
  }
}

TEST_F(BuiltNotes, NotesHoldOnlyCharactersTheFontsDraw) {
  const auto shown = [](char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3000 && c <= 0x303F) || c == U'╍' || c == U'□';
  };
  for (const Row& row : query("SELECT id, traditional, simplified FROM notes")) {
    for (int script = 1; script <= 2; ++script) {
      const std::u32string text = codePointsOf(*row[script]);
      EXPECT_FALSE(text.empty()) << "note " << *row[0];
      for (const char32_t c : text)
        if (!shown(c)) ADD_FAILURE() << "note " << *row[0] << " holds U+" << std::hex << static_cast<int>(c);
    }
  }
  // The simplified notes keep 乾 (t2s would make it 干) and differ from the traditional.
  EXPECT_EQ(query("SELECT 1 FROM notes WHERE traditional LIKE '%乾%' AND simplified NOT LIKE '%乾%'").size(), 0u);
  EXPECT_EQ(query("SELECT 1 FROM notes WHERE simplified LIKE '%陰%' OR simplified LIKE '%學%'").size(), 0u);
}

// The list of characters the full-text look-up asks first: exactly those of
// the passages and notes in both scripts, each once.
TEST_F(BuiltNotes, TheCharacterListHoldsEveryCharacterOfTheTextsAndNoOther) {
  std::set<std::string> used;
  for (const char* table : {"passages", "notes"}) {
    for (const Row& row : query(std::string("SELECT traditional, simplified FROM ") + table)) {
      for (const auto& text : row) {
        if (!text) continue;
        for (const std::string_view character : utf8CharactersOf(*text)) used.emplace(character);
      }
    }
  }
  std::set<std::string> listed;
  std::size_t rows = 0;
  for (const Row& row : query("SELECT character FROM text_characters")) {
    listed.insert(row[0].value_or("(NULL)"));
    ++rows;
  }
  EXPECT_EQ(rows, listed.size());
  EXPECT_EQ(listed, used);
  EXPECT_GT(used.size(), 2000u);
}

}  // namespace
}  // namespace orlenta
