// The pinyin look-up over the built 六十四.mdb: which names a typed text of
// Latin letters lists, those read in their usual readings first, each group
// in King Wen order, and what a name search hides.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/search/pinyin_match.h"
#include "store/text_store.h"
#include "tests/support/fixture_database.h"

namespace orlenta {
namespace {

const std::string kDatabase = ORLENTA_RUNTIME_DIR "/六十四.mdb";

std::vector<std::string> namesFound(TextStore& store, const std::string& text) {
  std::vector<std::string> names;
  for (const Match& match : store.search(text).matches) names.push_back(match.name);
  return names;
}

using Names = std::vector<std::string>;

TEST(PinyinLookUp, ListsTheNamesTheLettersSpell) {
  StoreState state;
  test::RecordingTypeErrorSink sink;
  TextStore store(state, kDatabase, sink);
  const struct {
    std::string text;
    Names names;
  } cases[] = {
      // Full syllables, one character or a whole name, blanks ignored.
      {"qian", {"乾为天", "地山谦"}},
      {"qianweitian", {"乾为天"}},
      {"shui lei tun", {"水雷屯"}},
      // Initials, and syllables mixed with initials.
      {"qwt", {"乾为天"}},
      {"slt", {"水雷屯"}},
      {"qianwt", {"乾为天"}},
      {"shuileiz", {"水雷屯"}},
      {"zhlt", {}},
      // ü as v or u, or as itself.
      {"lv", {"天泽履", "火山旅"}},
      {"lu", {"天泽履", "火山旅"}},
      {"lü", {"天泽履", "火山旅"}},
      // Any reading readers type, the names read in their usual readings
      // first (天地否 pǐ before 水地比 bǐ, whose 比 also reads pí).
      {"zhun", {"水雷屯"}},
      {"tun", {"水雷屯"}},
      {"fou", {"天地否"}},
      {"pi", {"天地否", "水地比"}},
      {"bi", {"水地比", "山火贲"}},
      {"ben", {"山火贲"}},
      {"xu", {"水天需", "巽为风", "风天小畜", "山天大畜"}},
      {"chu", {"风天小畜", "山天大畜"}},
      {"xun", {"巽为风"}},
      {"dun", {"天山遁"}},
      {"zhen", {"震为雷", "火风鼎"}},
      {"xie", {"雷水解", "雷地豫"}},
      {"jie", {"水泽节", "雷水解"}},
      {"jian", {"水山蹇", "风山渐", "泽山咸"}},
      {"tai", {"地天泰"}},
      {"da", {"火天大有", "山天大畜", "泽风大过", "雷天大壮"}},
      {"shike", {"火雷噬嗑"}},
      {"shihe", {"火雷噬嗑"}},
      // Readings no one types for these names find nothing.
      {"dai", {}},
      {"bao", {}},
      {"jue", {}},
      {"ruan", {}},
      {"chi", {}},
      {"daxu", {"山天大畜"}},
      {"tianleimo", {}},
      {"tianleiwu", {"天雷无妄"}},
      // Case, full-width letters, apostrophes, the ideographic space.
      {"QWT", {"乾为天"}},
      {"ＱＷＴ", {"乾为天"}},
      {"Qian'Wei'Tian", {"乾为天"}},
      {"shui\u3000lei tun ", {"水雷屯"}},
      {"qian卦", {"乾为天", "地山谦"}},
      // Near misses: one letter, more letters than the name, foreign signs.
      {"q", {}},
      {"qwtx", {}},
      {"qian1", {}},
      {"qi-an", {}},
      {"xyz", {}},
  };
  for (const auto& [text, names] : cases) {
    EXPECT_EQ(namesFound(store, text), names) << text;
  }
  EXPECT_EQ(sink.reports, 0);
  EXPECT_EQ(store.database().openRecordSetCount(), 0u);
}

TEST(PinyinLookUp, ANameMatchHidesIt) {
  // "a" is in no simplified name but the name search is case-blind ASCII
  // LIKE: a fixture name holding Latin letters is found by name, so pinyin
  // never runs and never adds the hexagram its letters would spell.
  test::TemporaryDirectory dir;
  const std::string path = dir.file("六十四.mdb");
  ASSERT_TRUE(test::makeDatabase(path, test::hexagramTableSql() + test::hexagramRowSql(1, "乾为天", "111111") +
                                           test::hexagramRowSql(2, "qwt", "000000")));
  StoreState state;
  test::RecordingTypeErrorSink sink;
  TextStore store(state, path, sink);
  EXPECT_EQ(namesFound(store, "QWT"), Names{"qwt"});
  EXPECT_EQ(namesFound(store, "qianwt"), Names{"乾为天"});
}

TEST(PinyinLetters, TheNamesKeepOnlyTheReadingsReadersType) {
  // Characters with several dictionary readings: only those read in these
  // names, or commonly typed for them, are kept.
  const struct {
    const char* character;
    std::vector<std::string> readings;
  } cases[] = {
      {"大", {"da"}},         {"地", {"di"}},        {"有", {"you"}},         {"明", {"ming"}},      {"家", {"jia"}},
      {"震", {"zhen"}},       {"艮", {"gen"}},       {"既", {"ji"}},          {"嗑", {"he", "ke"}},  {"革", {"ge"}},
      {"睽", {"kui"}},        {"需", {"xu"}},        {"兑", {"dui"}},         {"离", {"li"}},        {"涣", {"huan"}},
      {"无", {"wu"}},         {"剥", {"bo"}},        {"夬", {"guai"}},        {"遁", {"dun"}},       {"巽", {"xun"}},
      {"解", {"xie", "jie"}}, {"畜", {"chu", "xu"}}, {"屯", {"zhun", "tun"}}, {"否", {"pi", "fou"}},
  };
  for (const auto& [character, readings] : cases) EXPECT_EQ(readingsOf(character), readings) << character;
}

TEST(PinyinLetters, EveryCharacterOfTheNamesHasAReading) {
  StoreState state;
  test::RecordingTypeErrorSink sink;
  TextStore store(state, kDatabase, sink);
  for (const Match& match : store.search("").matches) {
    for (std::size_t at = 0; at < match.name.size(); at += 3) {
      EXPECT_FALSE(readingsOf(match.name.substr(at, 3)).empty()) << match.name;
    }
  }
}

}  // namespace
}  // namespace orlenta
