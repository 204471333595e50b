// The look-ups after a name search that found nothing: traditional names and
// the full text of the passages, over a small database with both tables, and
// a database without them.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/text_store.h"
#include "tests/support/fixture_database.h"
#include "tests/support/listed_choices.h"
#include "tests/support/text_tables_fixture.h"

namespace orlenta {
namespace {

using Items = std::vector<std::string>;

const std::string kHexagrams = test::fiveHexagramsSql();
const std::string kTraditionalNames = test::traditionalNamesSql();
const std::string kPassages = test::passagesSql();

class FurtherLookUpTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::makeDatabase(path, kHexagrams + kTraditionalNames + kPassages)); }

  Items itemsFor(const std::string& text) {
    const NameSearchResult result = store.search(text);
    EXPECT_FALSE(result.connectionFailed) << text;
    Items items;
    for (const Match& match : result.matches) items.push_back(match.name);
    return items;
  }

  test::TemporaryDirectory dir;
  std::string path = dir.file("六十四.mdb");
  StoreState state;
  test::RecordingTypeErrorSink sink;
  TextStore store{state, path, sink};
};

TEST_F(FurtherLookUpTest, TraditionalNamesListTheUsualNames) {
  const struct {
    std::string text;
    Items items;
  } cases[] = {
      {"既濟", {"水火既济"}},
      {"水火既濟", {"水火既济"}},
      {"既濟卦", {"水火既济"}},
      {"卦既濟", {"水火既济"}},
      {"乾為天", {"乾为天"}},
      {"澤山咸", {"泽山咸"}},
      {"無妄", {"天雷无妄"}},
      {"無妄卦", {"天雷无妄"}},
      {"為", {"乾为天", "坤为地"}},
      // The simplified name is found by the name search as it always was.
      {"无妄", {"天雷无妄"}},
      // Only the first 卦 goes, as in the name search.
      {"既濟卦卦", {}},
      {"既濟為", {}},
  };
  for (const auto& [text, items] : cases) EXPECT_EQ(itemsFor(text), items) << text;
}

TEST_F(FurtherLookUpTest, FullTextListsEveryPassageHoldingTheTextInReadingOrder) {
  const struct {
    std::string text;
    Items items;
  } cases[] = {
      {"潜龙",
       {"乾为天 · 初九  潜龙勿用。", "乾为天 · 初九 小象  潜龙勿用，阳在下也。",
        "乾为天 · 文言  初九曰：“潜龙勿用。”何…"}},
      // The traditional script finds the same passages and shows them as typed.
      {"潛龍",
       {"乾为天 · 初九  潛龍勿用。", "乾为天 · 初九 小象  潛龍勿用，陽在下也。",
        "乾为天 · 文言  初九曰：「潛龍勿用。」何…"}},
      // Punctuation and blanks are left out on both sides.
      {"履霜坚冰", {"坤为地 · 初六  履霜，坚冰至。"}},
      {"履霜, 堅冰至", {"坤为地 · 初六  履霜，堅冰至。"}},
      {" 元亨利贞 ", {"乾为天 · 卦辞  元亨，利贞。"}},
      {"厚德", {"坤为地 · 大象  地势坤，君子以厚德载物。"}},
      {"群龙", {"乾为天 · 用九  见群龙无首，吉。"}},
      {"一阴一阳之谓道", {"系辞上 · 第五章  一阴一阳之谓道，继之者善…"}},
      // Well inside a long passage: a few characters before the hit, "…" on both sides.
      {"龙德", {"乾为天 · 文言  …也？子曰：龙德而隐者也。"}},
      // One character that no name holds: every passage with it, in reading order;
      // a passage of a hexagram the names table lacks is left out.
      {"龙",
       {"乾为天 · 初九  潜龙勿用。", "乾为天 · 初九 小象  潜龙勿用，阳在下也。", "乾为天 · 九五  飞龙在天，利见大人。",
        "乾为天 · 用九  见群龙无首，吉。", "乾为天 · 文言  初九曰：“潜龙勿用。”何…"}},
      // Near misses.
      {"潜龙在渊", {}},
      {"，。", {}},
      {"龙龙", {}},
  };
  for (const auto& [text, items] : cases) EXPECT_EQ(itemsFor(text), items) << text;
  EXPECT_EQ(sink.reports, 0);
  EXPECT_EQ(store.database().openRecordSetCount(), 0u);
}

TEST_F(FurtherLookUpTest, HitsSayWhereToOpen) {
  const NameSearchResult result = store.search("也");
  const std::vector<TextHit> hits = test::textHitsOf(result);
  ASSERT_EQ(hits.size(), result.matches.size());
  const struct {
    int seq;
    PassageKind kind;
    int position;
    std::optional<std::int32_t> codeNumber;
    int hexagram;
    const char* book;
  } expected[] = {
      {3, PassageKind::LineImage, 1, 111111, 1, ""},
      {6, PassageKind::Wenyan, 2, 111111, 1, ""},
      {10, PassageKind::Paragraph, 5, std::nullopt, 0, "系辞上"},
  };
  ASSERT_EQ(hits.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(hits[i].seq, expected[i].seq);
    EXPECT_EQ(hits[i].kind, expected[i].kind);
    EXPECT_EQ(hits[i].position, expected[i].position);
    EXPECT_EQ(hits[i].codeNumber, expected[i].codeNumber);
    EXPECT_EQ(hits[i].hexagram, expected[i].hexagram);
    EXPECT_EQ(hits[i].book, expected[i].book);
  }
  EXPECT_EQ(test::textHitsOf(store.search("坚冰")).at(0).codeNumber, 0);  // 坤: code 000000
}

TEST_F(FurtherLookUpTest, ANameMatchHidesTheLaterLookUps) {
  // 乾 and 坤 stand in the texts too, 為 in the traditional names.
  const NameSearchResult qian = store.search("乾");
  EXPECT_EQ(qian.matches.size(), 1u);
  EXPECT_TRUE(test::textHitsOf(qian).empty());
  EXPECT_EQ(itemsFor("坤"), Items{"坤为地"});
  // A traditional name hides the full text, where 乾 also stands.
  EXPECT_EQ(itemsFor("乾為"), Items{"乾为天"});
  // A number and a cast as before.
  EXPECT_EQ(itemsFor("1"), Items{"乾为天"});
}

TEST_F(FurtherLookUpTest, TheTextsAreReadAgainWhenTheFileChanges) {
  ASSERT_EQ(itemsFor("坚冰").size(), 1u);
  std::filesystem::remove(path);
  ASSERT_TRUE(test::makeDatabase(
      path, kHexagrams + kTraditionalNames + kPassages +
                "INSERT INTO passages VALUES (11, 2, 'line', NULL, 2, '直方大', '直方大，坚冰');\n"));
  EXPECT_EQ(itemsFor("坚冰"), (Items{"坤为地 · 初六  履霜，坚冰至。", "坤为地 · 六二  直方大，坚冰"}));
}

// A character that the file holds nowhere is not looked for again in the same
// file, but it is in a changed one.
TEST_F(FurtherLookUpTest, ACharacterFoundNowhereIsLookedForAgainWhenTheFileChanges) {
  for (const std::string text : {"鹤", "鹤", "鸣鹤", "鹤鸣"}) EXPECT_TRUE(itemsFor(text).empty()) << text;
  std::filesystem::remove(path);
  ASSERT_TRUE(
      test::makeDatabase(path, kHexagrams + kTraditionalNames + kPassages +
                                   "INSERT INTO passages VALUES (11, 2, 'line', NULL, 2, '鳴鶴在陰', '鸣鹤在阴');\n"));
  EXPECT_EQ(itemsFor("鹤"), Items{"坤为地 · 六二  鸣鹤在阴"});
  EXPECT_EQ(itemsFor("鸣鹤"), Items{"坤为地 · 六二  鸣鹤在阴"});
  EXPECT_EQ(itemsFor("鶴"), Items{"坤为地 · 六二  鳴鶴在陰"});
}

TEST(FurtherLookUpWithoutTables, FindNothingAndWarnOfNothing) {
  test::TemporaryDirectory dir;
  const std::string path = dir.file("六十四.mdb");
  ASSERT_TRUE(test::makeDatabase(path, kHexagrams));
  StoreState state;
  test::RecordingTypeErrorSink sink;
  TextStore store(state, path, sink);
  for (const std::string text : {"既濟", "潜龙", "龙", "乾為天"}) {
    const NameSearchResult result = store.search(text);
    EXPECT_FALSE(result.connectionFailed) << text;
    EXPECT_TRUE(result.matches.empty()) << text;
  }
  // The pinyin look-up needs only the names.
  EXPECT_EQ(store.search("qwt").matches.size(), 1u);
  EXPECT_EQ(sink.reports, 0);
  EXPECT_EQ(store.database().openRecordSetCount(), 0u);
}

TEST(FurtherLookUpWithForeignTables, ValuesThatAreNotTextsFindNothingWithoutTheTypeError) {
  test::TemporaryDirectory dir;
  const std::string path = dir.file("六十四.mdb");
  ASSERT_TRUE(test::makeDatabase(
      path, kHexagrams + "CREATE TABLE traditional_names (hexagram, name, short_name);\n"
                         "INSERT INTO traditional_names VALUES (63, 42, '既濟');\n"
                         "CREATE TABLE passages (seq, hexagram, kind, book, position, traditional, simplified);\n"
                         "INSERT INTO passages VALUES (1, 1, 'line', NULL, 1, X'E6BD9BE9BE8D', 7);\n"));
  StoreState state;
  test::RecordingTypeErrorSink sink;
  TextStore store(state, path, sink);
  EXPECT_EQ(store.search("既濟").matches.size(), 1u);  // by its short name
  EXPECT_TRUE(store.search("潛龍").matches.empty());   // a blob is no text
  EXPECT_EQ(sink.reports, 0);
}

}  // namespace
}  // namespace orlenta

namespace orlenta {
namespace {

// The built 六十四.mdb with the whole text: the inputs a reader types.
TEST(FurtherLookUpOnTheBuiltDatabase, FindsTraditionalNamesAndPhrasesOfTheTexts) {
  StoreState state;
  test::RecordingTypeErrorSink sink;
  TextStore store(state, ORLENTA_RUNTIME_DIR "/六十四.mdb", sink);
  const struct {
    std::string text;
    std::string firstItem;
    std::size_t items;
  } cases[] = {
      {"既濟", "水火既济", 1},
      {"乾為天", "乾为天", 1},
      {"澤山咸", "泽山咸", 1},
      {"無妄", "天雷无妄", 1},
      {"无妄", "天雷无妄", 1},
      {"潜龙勿用", "乾为天 · 初九  潜龙勿用。", 5},
      {"潛龍勿用", "乾为天 · 初九  潛龍勿用。", 5},
      {"履霜坚冰", "坤为地 · 初六  履霜，坚冰至。", 3},
      {"天行健", "乾为天 · 大象  天行健，君子以自强不息。", 1},
      {"见群龙无首", "乾为天 · 用九  见群龙无首，吉。", 1},
  };
  // The passages' hits (items counts them), then the notes' hits, none before a passage's.
  const auto passageHits = [](const NameSearchResult& result) {
    std::size_t count = 0;
    const std::vector<TextHit> hits = test::textHitsOf(result);
    for (const TextHit& hit : hits) count += hit.noteId == 0 ? 1 : 0;
    for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].noteId == 0, i < count) << "hit " << i;
    return count;
  };
  for (const auto& [text, firstItem, items] : cases) {
    const NameSearchResult result = store.search(text);
    if (test::textHitsOf(result).empty()) ASSERT_EQ(result.matches.size(), items) << text;
    else ASSERT_EQ(passageHits(result), items) << text;
    EXPECT_EQ(result.matches.front().name, firstItem) << text;
  }
  // 本义 on 乾 初九 quotes the line: a note hit follows the passages.
  const NameSearchResult line = store.search("潜龙勿用");
  ASSERT_GT(line.matches.size(), 5u);
  EXPECT_EQ(line.matches[5].name.find("乾为天 · 初九 · 本义  "), 0u) << line.matches[5].name;
  // Phrases of the books, labelled by the chapters readers cite: 系辞 and 说卦
  // by chapter, 序卦 by its halves, 杂卦 by its name alone.
  const struct {
    std::string text;
    std::vector<std::string> items;
  } books[] = {
      {"一阴一阳之谓道", {"系辞上 · 第五章  一阴一阳之谓道，继之者善…"}},
      {"易有太极", {"系辞上 · 第十一章  …。是故《易》有太极，是生…"}},
      {"帝出乎震", {"说卦 · 第五章  帝出乎震，齐乎巽，相见乎…"}},
      {"为寡发", {"说卦 · 第十一章  …于人也，为寡发，为广颡，…"}},
      {"物之稚也", {"山水蒙 · 序卦  …蒙》者、蒙也，物之稚也。", "序卦 · 上篇  …、蒙也，物之稚也。物稚不…"}},
      // 《比》乐 | 《师》忧: each hexagram has its half, the book the whole.
      {"比乐师忧", {"杂卦  …》柔。《比》乐《师》忧。…"}},
  };
  for (const auto& [text, items] : books) {
    std::vector<std::string> found;
    // The passages' hits; notes that quote the phrase follow them.
    for (const Match& match : store.search(text).matches) {
      const auto* hit = std::get_if<TextHit>(&match.choice);
      if (hit && hit->noteId == 0) found.push_back(match.name);
    }
    EXPECT_EQ(found, items) << text;
  }
  // A book's hit is a paragraph of the book.
  const NameSearchResult bookHit = store.search("一阴一阳之谓道");
  ASSERT_EQ(passageHits(bookHit), 1u);
  EXPECT_EQ(test::textHitsOf(bookHit)[0].kind, PassageKind::Paragraph);
  EXPECT_GT(store.search("之").matches.size(), 200u);
  EXPECT_EQ(sink.reports, 0);
}

// A version's first full-text search reads only the passages and notes that
// may hold the text while the whole texts are read meanwhile; later searches
// search the whole. Both find the same, in the same order.
TEST(FurtherLookUpOnTheBuiltDatabase, TheFirstSearchFindsWhatTheWholeTextsFind) {
  const std::string database = ORLENTA_RUNTIME_DIR "/六十四.mdb";
  test::RecordingTypeErrorSink sink;
  StoreState wholeState;
  TextStore whole(wholeState, database, sink);
  whole.search("潜龙");
  ASSERT_TRUE(wholeState.passageTextsReading.valid());
  wholeState.passageTextsReading.wait();
  whole.search("潜龙");  // takes the whole texts
  ASSERT_TRUE(wholeState.passageIndex.index);
  const auto itemsAndHits = [](const NameSearchResult& result) {
    std::vector<std::string> shown;
    for (const Match& match : result.matches) {
      const auto* hit = std::get_if<TextHit>(&match.choice);
      shown.push_back(match.name + (hit ? " | " + std::to_string(hit->seq) + " " + std::to_string(hit->noteId) + " " +
                                              std::to_string(hit->codeNumber.value_or(-1)) + " " + hit->book
                                        : std::string()));
    }
    return shown;
  };
  // Few hits, many (notes too), punctuation left out, traditional, a book, a note only, nothing.
  for (const std::string text :
       {"潜龙勿用", "之", "履霜，坚冰", "潛龍勿用", "一阴一阳之谓道", "元亨利贞", "龙德", "程子", "潜龙在天上"}) {
    StoreState firstState;
    TextStore first(firstState, database, sink);
    const NameSearchResult firstResult = first.search(text);
    EXPECT_FALSE(firstState.passageIndex.index) << text;  // found without the whole texts
    EXPECT_EQ(itemsAndHits(firstResult), itemsAndHits(whole.search(text))) << text;
  }
  EXPECT_EQ(sink.reports, 0);
}

}  // namespace
}  // namespace orlenta

namespace orlenta {
namespace {

const std::string kNotes = test::notesSql();

class NoteLookUpTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test::makeDatabase(path, kHexagrams + kTraditionalNames + kPassages + kNotes)); }

  test::TemporaryDirectory dir;
  std::string path = dir.file("六十四.mdb");
  StoreState state;
  test::RecordingTypeErrorSink sink;
  TextStore store{state, path, sink};
};

TEST_F(NoteLookUpTest, NotesAreFoundAfterThePassagesInBookOrderInBothScripts) {
  const struct {
    std::string text;
    Items items;
    std::vector<int> noteIds;  // per item, 0 for a passage
  } cases[] = {
      {"潜藏", {"乾为天 · 初九 · 本义  潜藏也龙阳物也"}, {1}},
      {"潛藏", {"乾为天 · 初九 · 本義  潛藏也龍陽物也"}, {1}},
      {"阳数之盛", {"乾为天 · 初九 · 程传  下爻为初九阳数之盛故以名…"}, {2}},
      {"道之体用", {"系辞上 · 第五章 · 本义  此第五章言道之体用不外乎…"}, {3}},
      // A note on a passage the table lacks is left out; a passage hit is no note.
      {"龙在他处", {}, {}},
      {"之谓道", {"系辞上 · 第五章  一阴一阳之谓道，继之者善…"}, {0}},
  };
  for (const auto& [text, items, noteIds] : cases) {
    const NameSearchResult result = store.search(text);
    std::vector<std::string> shown;
    std::vector<int> ids;
    for (const Match& match : result.matches) shown.push_back(match.name);
    for (const TextHit& hit : test::textHitsOf(result)) ids.push_back(hit.noteId);
    EXPECT_EQ(shown, items) << text;
    EXPECT_EQ(ids, noteIds) << text;
  }
  const NameSearchResult both = store.search("初九");
  const std::vector<TextHit> bothHits = test::textHitsOf(both);
  ASSERT_EQ(bothHits.size(), 2u);
  EXPECT_EQ(bothHits[0].noteId, 0);  // 文言 初九曰
  EXPECT_EQ(bothHits[1].noteId, 2);
  EXPECT_EQ(bothHits[1].seq, 2);
  EXPECT_EQ(bothHits[1].position, 1);
  EXPECT_EQ(bothHits[1].codeNumber, 111111);
  EXPECT_EQ(sink.reports, 0);
  EXPECT_EQ(store.database().openRecordSetCount(), 0u);
}

// With the list of the characters the texts use, made by the build's script:
// the same finds; a text with a character the list lacks is found nowhere, as
// the list says, without a passage or note read for it.
TEST_F(NoteLookUpTest, TheCharacterListAnswersForTheCharactersItLacks) {
  ASSERT_TRUE(test::makeDatabase(path, test::readBytes(ORLENTA_TEXT_CHARACTERS_SQL)));
  const auto itemsFor = [this](const std::string& text) {
    Items items;
    for (const Match& match : store.search(text).matches) items.push_back(match.name);
    return items;
  };
  EXPECT_EQ(itemsFor("阳数之盛"), Items{"乾为天 · 初九 · 程传  下爻为初九阳数之盛故以名…"});
  EXPECT_EQ(itemsFor("潛藏"), Items{"乾为天 · 初九 · 本義  潛藏也龍陽物也"});
  EXPECT_EQ(itemsFor("之谓道"), Items{"系辞上 · 第五章  一阴一阳之谓道，继之者善…"});
  EXPECT_TRUE(itemsFor("请输入卦名").empty());

  // The changed file is made beside it and moved in, so that it is another
  // file (the store may still be reading the first one on a worker).
  const std::string changed = dir.file("changed.mdb");
  ASSERT_TRUE(test::makeDatabase(changed, kHexagrams + kTraditionalNames + kPassages + kNotes +
                                              test::readBytes(ORLENTA_TEXT_CHARACTERS_SQL) +
                                              "DELETE FROM text_characters WHERE character IN ('盛', '谓');"));
  std::filesystem::rename(changed, path);
  EXPECT_TRUE(itemsFor("阳数之盛").empty());
  EXPECT_TRUE(itemsFor("之谓道").empty());
  EXPECT_EQ(itemsFor("潛藏"), Items{"乾为天 · 初九 · 本義  潛藏也龍陽物也"});
  EXPECT_EQ(sink.reports, 0);
  EXPECT_EQ(store.database().openRecordSetCount(), 0u);
}

}  // namespace
}  // namespace orlenta
