// The passage store over the built 六十四.mdb, over a database without the
// new tables, and over files that cannot be read (a FIFO would block a read:
// the test would hang rather than fail).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "store/texts/passage_store.h"
#include "tests/support/fixture_database.h"
#include "tests/support/text_tables_fixture.h"

namespace orlenta {
namespace {

const std::string kDatabase = ORLENTA_RUNTIME_DIR "/六十四.mdb";

TEST(PassageStore, ReadsAHexagramInReadingOrderWithBothNames) {
  const PassageStore store(kDatabase);
  const HexagramPassages qian = store.hexagram(1);
  ASSERT_EQ(qian.status, PassageReadStatus::Found);
  EXPECT_EQ(qian.name.hexagram, 1);
  EXPECT_EQ(qian.name.code, "111111");
  EXPECT_EQ(qian.name.simplified, "乾为天");
  EXPECT_EQ(qian.name.traditional, "乾為天");
  // judgement, tuan, image, 6 × (line, line_image), yong, yong_image, 12 wenyan, zagua.
  ASSERT_EQ(qian.passages.size(), 3u + 12u + 2u + 12u + 1u);
  EXPECT_EQ(qian.passages.front().kind, PassageKind::Judgement);
  EXPECT_EQ(qian.passages.front().simplified, "元亨，利贞。");
  EXPECT_EQ(qian.passages.back().kind, PassageKind::Zagua);
  // Strictly rising seq is what reading order means here.
  for (std::size_t i = 1; i < qian.passages.size(); ++i) EXPECT_LT(qian.passages[i - 1].seq, qian.passages[i].seq);

  const HexagramPassages weiji = store.hexagram(64);
  ASSERT_EQ(weiji.status, PassageReadStatus::Found);
  EXPECT_EQ(weiji.name.traditional, "火水未濟");
  // 64 has no 用 passages, so the 2 counts only the 序卦 and 雜卦 passages.
  EXPECT_EQ(weiji.passages.size(), 3u + 12u + 2u);  // with its 序卦 sentence and 雜卦 phrase
}

TEST(PassageStore, FindsHexagramsByCodeAndPassagesBySeqAndBooks) {
  const PassageStore store(kDatabase);
  struct Case {
    const char* code;
    int hexagram;
    const char* name;
  };
  for (const Case& c : {Case{"111111", 1, "乾为天"}, Case{"000000", 2, "坤为地"}, Case{"101010", 63, "水火既济"},
                        Case{"100010", 3, "水雷屯"}}) {
    const auto found = store.hexagramOfCode(c.code);
    ASSERT_TRUE(found) << c.code;
    EXPECT_EQ(found->hexagram, c.hexagram);
    EXPECT_EQ(found->simplified, c.name);
  }
  // A code of seven digits matches no hexagram.
  EXPECT_FALSE(store.hexagramOfCode("1111111"));

  const std::vector<HexagramName> names = store.hexagramNames();
  ASSERT_EQ(names.size(), 64u);
  // Index 32 is hexagram 33, where the simplified and traditional names differ.
  EXPECT_EQ(names[32].simplified, "天山遁");
  EXPECT_EQ(names[32].traditional, "天山遯");
  EXPECT_EQ(names[63].hexagram, 64);

  // seq 1 is 乾's judgement; 100000 lies beyond every seq, so it is NotFound rather than
  // NoPassages.
  const PassageLookup first = store.passage(1);
  ASSERT_EQ(first.status, PassageReadStatus::Found);
  EXPECT_EQ(first.passage.hexagram, 1);
  EXPECT_EQ(first.passage.kind, PassageKind::Judgement);
  EXPECT_EQ(store.passage(100000).status, PassageReadStatus::NotFound);

  const std::pair<const char*, std::size_t> books[] = {
      {"系辞上", 12}, {"系辞下", 12}, {"说卦", 11}, {"序卦", 2}, {"杂卦", 1}};
  // bookNames is a fixed list whose order the table above follows.
  ASSERT_EQ(PassageStore::bookNames().size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(PassageStore::bookNames()[i], books[i].first);
    const BookPassages book = store.book(books[i].first);
    EXPECT_EQ(book.status, PassageReadStatus::Found) << books[i].first;
    EXPECT_EQ(book.paragraphs.size(), books[i].second) << books[i].first;
    for (const Passage& paragraph : book.paragraphs) EXPECT_EQ(paragraph.book, books[i].first);
  }
  // An unknown book is NotFound, while a database without the tables gives NoPassages.
  EXPECT_EQ(store.book("论语").status, PassageReadStatus::NotFound);
}

// Only the hexagram table, with a single row: the passages are missing, yet the name is read.
TEST(PassageStore, ADatabaseWithoutTheTablesHasNoPassagesButKeepsItsNames) {
  test::TemporaryDirectory directory;
  const std::string path = directory.file("六十四.mdb");
  ASSERT_TRUE(test::makeDatabase(path, test::hexagramTableSql() + test::hexagramRowSql(1, "乾为天", "111111")));
  const PassageStore store(path);
  const HexagramPassages qian = store.hexagram(1);
  EXPECT_EQ(qian.status, PassageReadStatus::NoPassages);
  EXPECT_EQ(qian.name.simplified, "乾为天");
  // Without traditional names, the traditional name falls back to the simplified one.
  EXPECT_EQ(qian.name.traditional, "乾为天");
  EXPECT_TRUE(qian.passages.empty());
  EXPECT_EQ(store.book("系辞上").status, PassageReadStatus::NoPassages);
  EXPECT_EQ(store.passage(1).status, PassageReadStatus::NoPassages);
  ASSERT_TRUE(store.hexagramOfCode("111111"));
  ASSERT_EQ(store.hexagramNames().size(), 1u);
  EXPECT_EQ(store.hexagramNames()[0].traditional, "乾为天");
}

// The store keeps what it read of one version of the file: a file written
// again in place, or replaced by another, is read anew.
TEST(PassageStore, AChangedFileIsReadAnew) {
  // Changes both the passage with seq 1 and hexagram 1's name, so the test sees whether each table
  // is read again.
  const std::string change =
      "UPDATE passages SET simplified = '元亨利贞，新。' WHERE seq = 1;"
      "UPDATE [卦象] SET 名称 = '乾' WHERE id = 1;";
  enum class Way { InPlace, Replaced };
  for (const Way way : {Way::InPlace, Way::Replaced}) {
    test::TemporaryDirectory directory;
    const std::string path = directory.file("六十四.mdb");
    const std::string tables = test::fiveHexagramsSql() + test::traditionalNamesSql() + test::passagesSql();
    ASSERT_TRUE(test::makeDatabase(path, tables));
    const PassageStore store(path);
    ASSERT_EQ(store.hexagram(1).status, PassageReadStatus::Found);
    EXPECT_EQ(store.hexagram(1).passages.front().simplified, "元亨，利贞。");
    EXPECT_EQ(store.hexagramNames().front().simplified, "乾为天");

    if (way == Way::InPlace) {
      // Taken before the write so the new time can be set relative to it.
      const auto before = std::filesystem::last_write_time(path);
      ASSERT_TRUE(test::makeDatabase(path, change));
      // A later write, even within the file system's clock tick.
      std::filesystem::last_write_time(path, before + std::chrono::seconds(2));
    } else {
      // Built as another file and renamed over the path, so the store meets a different file at
      // the same path.
      const std::string other = directory.file("other.mdb");
      ASSERT_TRUE(test::makeDatabase(other, tables + change));
      std::filesystem::rename(other, path);
    }
    // Streamed with each check to tell which way failed.
    const int wayNumber = static_cast<int>(way);
    EXPECT_EQ(store.hexagram(1).passages.front().simplified, "元亨利贞，新。") << wayNumber;
    EXPECT_EQ(store.hexagram(1).name.simplified, "乾") << wayNumber;
    EXPECT_EQ(store.hexagramNames().front().simplified, "乾") << wayNumber;
  }
}

TEST(PassageStore, FilesThatCannotBeReadAreUnreadable) {
  test::TemporaryDirectory directory;
  const std::string garbage = directory.file("garbage.mdb");
  // 4096 bytes of 'x' are not a database file.
  test::writeBytes(garbage, std::string(4096, 'x'));
  const std::string fifo = directory.file("fifo.mdb");
  // mkfifo returns 0 on success; 0600 lets only the owner read and write.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // A missing file, garbage, a FIFO and the directory itself must all give Unreadable, with no
  // code found and no names.
  for (const std::string& path : {directory.file("missing.mdb"), garbage, fifo, directory.path().string()}) {
    const PassageStore store(path);
    EXPECT_EQ(store.hexagram(1).status, PassageReadStatus::Unreadable) << path;
    EXPECT_EQ(store.book("系辞上").status, PassageReadStatus::Unreadable) << path;
    EXPECT_EQ(store.passage(1).status, PassageReadStatus::Unreadable) << path;
    EXPECT_FALSE(store.hexagramOfCode("111111")) << path;
    EXPECT_TRUE(store.hexagramNames().empty()) << path;
  }
}

}  // namespace
}  // namespace orlenta
