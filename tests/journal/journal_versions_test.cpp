// The journal across versions: a file of version 1 is brought to the current
// schema with every reading and note kept; a later release's journal is shown
// read-only; a file is taken for a journal by its exact schema only, and a
// file that merely looks like one is never changed; pages read by key neither
// repeat nor skip a reading while another program adds readings.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <set>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "tests/support/temporary_directory.h"

namespace orlenta::test {
namespace {

// The journal as the first release wrote it.
constexpr const char* kVersion1Journal =
    "CREATE TABLE readings ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " cast_at TEXT NOT NULL,"
    " digits TEXT NOT NULL,"
    " question TEXT NOT NULL DEFAULT '',"
    " ben_name TEXT NOT NULL DEFAULT '',"
    " bian_name TEXT NOT NULL DEFAULT '',"
    " note TEXT NOT NULL DEFAULT '');"
    "CREATE INDEX readings_newest_first ON readings (cast_at DESC, id DESC);"
    "PRAGMA user_version = 1;";

void execOn(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

std::string valueOf(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  std::string value;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW &&
        sqlite3_column_text(statement, 0)) {
      value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return value;
}

// A version-1 journal in WAL mode with three readings, two of them noted.
void writeVersion1Journal(const std::string& path) {
  execOn(path, std::string("PRAGMA journal_mode = WAL;") + kVersion1Journal +
                   "INSERT INTO readings (cast_at, digits, question, ben_name, bian_name, note) VALUES"
                   " ('2026-12-01 09:00:00', '789678', '明年如何', '水火既济', '泽雷随', '应在春天\n再看'),"
                   " ('2026-12-02 10:15:00', '888886', '迁居', '坤为地', '山地剥', ''),"
                   " ('2026-12-03 21:30:00', '777777', '', '乾为天', '乾为天', '备注');"
                   "DELETE FROM readings WHERE id = 2;"
                   "INSERT INTO readings (cast_at, digits, question, ben_name, bian_name) VALUES"
                   " ('2026-12-02 10:15:00', '888886', '迁居', '坤为地', '山地剥');");
}

TEST(JournalVersions, Version1IsBroughtUpToDateKeepingEveryReading) {
  TemporaryDirectory dir;
  const std::string path = dir.file("journal.db");
  writeVersion1Journal(path);
  std::vector<Reading> before;
  {
    Journal journal(path);
    EXPECT_EQ(journal.problem(), JournalProblem::None);
    before = journal.list();
  }
  EXPECT_EQ(valueOf(path, "PRAGMA user_version"), "2");
  EXPECT_EQ(valueOf(path, "SELECT group_concat(name, ',') FROM pragma_table_info('readings')"),
            "id,cast_at,digits,question,ben_name,bian_name,note,way,lunar_date");
  EXPECT_EQ(valueOf(path, "SELECT count(*) FROM readings WHERE way IS NULL AND lunar_date IS NULL"), "3");

  const std::vector<Reading> expected = {
      {1, "2026-12-01 09:00:00", "789678", "明年如何", "水火既济", "泽雷随", "应在春天\n再看", "", ""},
      {3, "2026-12-03 21:30:00", "777777", "", "乾为天", "乾为天", "备注", "", ""},
      {4, "2026-12-02 10:15:00", "888886", "迁居", "坤为地", "山地剥", "", "", ""},
  };
  Journal journal(path);
  EXPECT_EQ(journal.problem(), JournalProblem::None);
  EXPECT_EQ(journal.list(), before);
  EXPECT_EQ(journal.list(), (std::vector<Reading>{expected[1], expected[2], expected[0]}));
  // Ids go on from the first release's counter: a deleted one is never given again.
  Reading meiHua{0,           "2026-12-04 20:00:00", "787878", "何时", "火水未济", "火水未济", "",
                 "梅花·时间", "癸卯年七月廿四 戌时"};
  meiHua.id = journal.add(meiHua);
  EXPECT_EQ(meiHua.id, 5);
  EXPECT_EQ(Journal(path).list().front(), meiHua);
}

// A later release's journal: shown, never changed, never called damaged.
TEST(JournalVersions, LaterReleaseIsShownReadOnly) {
  TemporaryDirectory dir;
  const std::string path = dir.file("journal.db");
  writeVersion1Journal(path);
  execOn(path,
         "ALTER TABLE readings ADD COLUMN way TEXT; ALTER TABLE readings ADD COLUMN lunar_date TEXT;"
         "ALTER TABLE readings ADD COLUMN place TEXT NOT NULL DEFAULT '';"
         "CREATE TABLE commentaries (id INTEGER PRIMARY KEY, text TEXT);"
         "UPDATE readings SET way = '蓍草' WHERE id = 1;"
         "PRAGMA user_version = 3;");
  const std::string before = readBytes(path);
  {
    Journal journal(path);
    EXPECT_EQ(journal.problem(), JournalProblem::NewerVersion);
    const std::vector<Reading> shown = journal.list();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown.back().way, "蓍草");
    journal.add({0, "2026-12-05 08:00:00", "777777", "新的", "乾为天", "乾为天", "", "输入", ""});
    EXPECT_EQ(journal.list().size(), 4u);
  }
  EXPECT_TRUE(readBytes(path) == before) << "the later release's journal was changed";
  EXPECT_EQ(valueOf(path, "PRAGMA user_version"), "3");
  EXPECT_EQ(Journal(path).list().size(), 3u);
}

// Files with a readings table at a known version that are not journals:
// nothing in them changes, not even the journal mode, and no file is made beside.
TEST(JournalVersions, LookalikesAreLeftUntouched) {
  const struct {
    const char* name;
    std::string sql;
  } cases[] = {
      {"version 1, other columns",
       "CREATE TABLE readings (id INTEGER PRIMARY KEY, cast_at TEXT, meter REAL);"
       "PRAGMA user_version = 1;"},
      {"version 1, a column more", std::string(kVersion1Journal) + "ALTER TABLE readings ADD COLUMN extra TEXT;"},
      {"version 1, a table more", std::string(kVersion1Journal) + "CREATE TABLE accounts (name TEXT);"},
      {"version 1, a trigger",
       std::string(kVersion1Journal) + "CREATE TRIGGER t AFTER INSERT ON readings BEGIN SELECT 1; END;"},
      {"version 2, version 1's columns", std::string(kVersion1Journal) + "PRAGMA user_version = 2;"},
      {"version 0 with a readings table", std::string(kVersion1Journal) + "PRAGMA user_version = 0;"},
      {"a later version, other columns",
       "CREATE TABLE readings (id INTEGER PRIMARY KEY, cast_at TEXT, meter REAL);"
       "PRAGMA user_version = 5;"},
      {"a view named readings",
       "CREATE TABLE t (x); CREATE VIEW readings AS SELECT x FROM t;"
       "PRAGMA user_version = 1;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryDirectory dir;
    const std::string path = dir.file("journal.db");
    execOn(path, c.sql);
    const std::string before = readBytes(path);
    {
      Journal journal(path);
      EXPECT_EQ(journal.problem(), JournalProblem::Damaged);
      journal.add({0, "2026-12-05 08:00:00", "777777", "在内存中", "乾为天", "乾为天", "", "", ""});
      EXPECT_EQ(journal.list().size(), 1u);
    }
    EXPECT_TRUE(readBytes(path) == before) << "the file was changed";
    EXPECT_EQ(valueOf(path, "PRAGMA journal_mode"), "delete");
    EXPECT_EQ(directoryEntries(dir.path()), std::vector<std::string>{"journal.db"});
  }
}

// The window reads a page, another Orlenta adds readings (newer ones, and
// one at the very time of the page's last reading), the window reads on.
TEST(JournalVersions, PagesByKeyNeitherRepeatNorSkipWhileAnotherAdds) {
  TemporaryDirectory dir;
  const std::string path = dir.file("journal.db");
  Journal window(path);
  Journal other(path);
  for (int i = 0; i < 30; ++i) {
    window.add({0, "2026-12-01 09:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ":00", "777777",
                "旧" + std::to_string(i), "乾为天", "乾为天", "", "", ""});
  }
  std::vector<Reading> shown = window.list("", 10);
  for (int i = 0; i < 5; ++i) {
    other.add({0, "2026-12-02 10:00:00", "777777", "新" + std::to_string(i), "乾为天", "乾为天", "", "", ""});
  }
  while (true) {
    const std::vector<Reading> page = window.list("", 10, keyOf(shown.back()));
    if (page.empty()) break;
    shown.insert(shown.end(), page.begin(), page.end());
    // Between two pages: one more at the time of the page's last reading.
    if (shown.size() == 20) {
      other.add({0, shown.back().castAt, "777777", "同时", "乾为天", "乾为天", "", "", ""});
    }
  }
  std::set<std::string> questions;
  for (const Reading& r : shown) questions.insert(r.question);
  EXPECT_EQ(questions.size(), shown.size()) << "a reading was listed twice";
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(questions.count("旧" + std::to_string(i))) << "skipped 旧" << i;
  EXPECT_EQ(shown.size(), 30u) << "only the readings below the page's end come on later pages";
}

}  // namespace
}  // namespace orlenta::test
