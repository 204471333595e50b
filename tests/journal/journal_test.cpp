// The journal on a sound file: its schema and version, add / list / filter /
// note / delete surviving a reopen, and two processes writing at once.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <string>
#include <vector>

#include "journal/journal.h"
#include "tests/support/temporary_directory.h"

namespace orlenta::test {
namespace {

// Id is left 0 and the note empty: add gives the id and returns it, and a note comes only through
// setNote.
Reading reading(const char* castAt, const char* digits, const char* question, const char* ben, const char* bian) {
  return {0, castAt, digits, question, ben, bian, ""};
}

// Keeps the journal's order, so each comparison below checks both which readings came back and
// their order.
std::vector<std::string> questionsOf(const std::vector<Reading>& readings) {
  std::vector<std::string> questions;
  for (const Reading& r : readings) questions.push_back(r.question);
  return questions;
}

// Reads one value from the file with a connection of its own.
std::string pragmaOf(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  std::string value;
  // Opened read-only, so the check neither creates the file nor changes it; if opening, preparing
  // or stepping fails, the empty string is returned.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
      value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return value;
}

TEST(Journal, NewFileHasTheVersionedSchemaInWalMode) {
  TemporaryDirectory dir;
  const std::string path = dir.file("journal.db");
  {
    Journal journal(path);
    EXPECT_EQ(journal.problem(), JournalProblem::None);
    EXPECT_TRUE(fileExists(path));
  }
  // Checked after the scope above has destroyed the journal, so its own connection is already
  // closed.
  EXPECT_EQ(pragmaOf(path, "PRAGMA user_version"), "2");
  EXPECT_EQ(pragmaOf(path, "PRAGMA journal_mode"), "wal");
  // The columns come in the table's declared order, with way and lunar_date last.
  EXPECT_EQ(pragmaOf(path, "SELECT group_concat(name, ',') FROM pragma_table_info('readings')"),
            "id,cast_at,digits,question,ben_name,bian_name,note,way,lunar_date");
  // Opening it again changes nothing.
  Journal again(path);
  EXPECT_EQ(again.problem(), JournalProblem::None);
  EXPECT_TRUE(again.list().empty());
}

TEST(Journal, RoundTripThroughReopening) {
  TemporaryDirectory dir;
  const std::string path = dir.file("journal.db");
  std::int64_t sui = 0;
  std::int64_t qian = 0;
  {
    Journal journal(path);
    sui = journal.add(reading("2026-12-01 09:00:00", "789678", "明年如何", "水火既济", "泽雷随"));
    qian = journal.add(reading("2026-12-03 21:30:00", "777777", "", "乾为天", "乾为天"));
    journal.add(reading("2026-12-02 10:15:00", "888886", "迁居", "坤为地", "山地剥"));
    EXPECT_GT(qian, sui);
    EXPECT_TRUE(journal.setNote(sui, "应在春天\n再看"));
    // An id that no reading has gives false and adds nothing.
    EXPECT_FALSE(journal.setNote(9999, "none"));
  }
  Journal journal(path);
  const std::vector<Reading> all = journal.list();
  ASSERT_EQ(all.size(), 3u);
  // Ordered by cast time, not by order of adding: 12-03 (empty question), then 12-02 迁居, then
  // 12-01 明年如何.
  EXPECT_EQ(questionsOf(all), (std::vector<std::string>{"", "迁居", "明年如何"}));  // newest first
  EXPECT_EQ(all[2],
            (Reading{sui, "2026-12-01 09:00:00", "789678", "明年如何", "水火既济", "泽雷随", "应在春天\n再看"}));

  const struct {
    const char* filter;
    std::vector<std::string> questions;
  } filters[] = {
      {"明年", {"明年如何"}}, {"泽雷", {"明年如何"}},  // question, 变卦
      {"乾为天", {""}},       {"地", {"迁居"}},        // 本卦
      {"789", {"明年如何"}},  {"没有", {}},           {"%", {}}, {"", {"", "迁居", "明年如何"}},
  };
  // A filter matches the question, either hexagram name or the digits; "%" matches nothing, so it
  // is not taken as a wildcard, and "" lists everything.
  for (const auto& f : filters) EXPECT_EQ(questionsOf(journal.list(f.filter)), f.questions) << f.filter;

  // Pages of the list, as the journal window reads them: each below the last
  // reading of the page before.
  const std::vector<Reading> firstPage = journal.list("", 2);
  EXPECT_EQ(questionsOf(firstPage), (std::vector<std::string>{"", "迁居"}));
  // Starting below 迁居 (12-02), the second page holds only 明年如何, even though two were asked for.
  EXPECT_EQ(questionsOf(journal.list("", 2, keyOf(firstPage[1]))), (std::vector<std::string>{"明年如何"}));
  // Starting below the oldest reading gives an empty page.
  EXPECT_EQ(questionsOf(journal.list("", 2, keyOf(all[2]))), (std::vector<std::string>{}));
  EXPECT_EQ(questionsOf(journal.list("地", 5)), (std::vector<std::string>{"迁居"}));
  // Filter and starting key work together: below the 12-03 reading, only 明年如何 matches 明年.
  EXPECT_EQ(questionsOf(journal.list("明年", 5, keyOf(firstPage[0]))), (std::vector<std::string>{"明年如何"}));

  EXPECT_TRUE(journal.remove(qian));
  EXPECT_FALSE(journal.remove(qian));
  // A fresh Journal reads the file, so this shows the delete was written there and not only to
  // this object.
  EXPECT_EQ(questionsOf(Journal(path).list()), (std::vector<std::string>{"迁居", "明年如何"}));
  // Ids are never given twice, even after a delete.
  EXPECT_GT(journal.add(reading("2026-12-04 08:00:00", "787878", "", "未济", "未济")), qian);
}

TEST(Journal, SameTimeKeepsTheOrderOfAdding) {
  TemporaryDirectory dir;
  Journal journal(dir.file("journal.db"));
  for (const char* question : {"一", "二", "三"}) {
    journal.add(reading("2026-12-01 09:00:00", "777777", question, "乾为天", "乾为天"));
  }
  // With equal cast times, the reading added later is listed first.
  EXPECT_EQ(questionsOf(journal.list()), (std::vector<std::string>{"三", "二", "一"}));
}

// Two processes, each opening the same journal (one of them creating it) and
// adding 100 readings as fast as they can: none is lost.
TEST(Journal, TwoProcessesAddingAtOnceLoseNothing) {
  TemporaryDirectory dir;
  const std::string path = dir.file("journal.db");
  constexpr int kEach = 100;
  std::vector<pid_t> children;
  for (const char* writer : {"A", "B"}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      Journal journal(path);
      for (int i = 0; i < kEach; ++i) {
        // Each question is unique (A0 to A99, B0 to B99), so the set of questions shows any
        // reading lost or stored twice.
        journal.add(reading("2026-12-01 09:00:00", "789678", (std::string(writer) + std::to_string(i)).c_str(),
                            "水火既济", "泽雷随"));
      }
      // Exit code 1 tells the parent that this writer fell back to memory, so its readings never
      // reached the file.
      _exit(journal.keptInMemory() ? 1 : 0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer fell back to memory";
  }
  Journal journal(path);
  const std::vector<Reading> all = journal.list();
  const std::vector<std::string> questions = questionsOf(all);
  const std::set<std::string> distinct(questions.begin(), questions.end());
  // 200 rows and 200 distinct questions: none lost and none duplicated.
  EXPECT_EQ(all.size(), 2u * kEach);
  EXPECT_EQ(distinct.size(), 2u * kEach);
  // Spot-checks one reading from each writer, the last of A and the first of B.
  EXPECT_TRUE(distinct.count("A99") && distinct.count("B0"));
}

}  // namespace
}  // namespace orlenta::test
