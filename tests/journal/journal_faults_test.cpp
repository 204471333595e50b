// A journal that cannot be used never fails loudly: the readings are kept in
// memory for the session, the problem is named, and the file is left as it was.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "journal/journal.h"
#include "tests/support/temporary_directory.h"

namespace orlenta::test {
namespace {

Reading aReading(const char* question) {
  return {0, "2026-12-01 09:00:00", "789678", question, "水火既济", "泽雷随", ""};
}

void execOn(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

// Whatever the problem, the journal still takes, lists, notes and deletes
// readings for the session.
void expectWorksInMemory(Journal& journal, std::size_t alreadyListed = 0) {
  const std::int64_t id = journal.add(aReading("在内存中"));
  ASSERT_EQ(journal.list().size(), alreadyListed + 1);
  EXPECT_EQ(journal.list("内存").size(), 1u);
  EXPECT_TRUE(journal.setNote(id, "备注"));
  EXPECT_EQ(journal.list("内存").front().note, "备注");
  EXPECT_TRUE(journal.remove(id));
  EXPECT_EQ(journal.list().size(), alreadyListed);
}

TEST(JournalFaults, FilesThatAreNotJournalsAreLeftAlone) {
  const struct {
    const char* name;
    void (*make)(const std::string& path);
    JournalProblem problem;
  } cases[] = {
      {"garbage", [](const std::string& p) { writeBytes(p, std::string(4096, 'x')); }, JournalProblem::Damaged},
      {"cut-short header", [](const std::string& p) { writeBytes(p, std::string("SQLite format 3\0\x10", 18)); },
       JournalProblem::Damaged},
      {"another program's database",
       [](const std::string& p) { execOn(p, "CREATE TABLE accounts (name TEXT); INSERT INTO accounts VALUES ('x')"); },
       JournalProblem::Damaged},
      {"a later release's journal",
       [](const std::string& p) {
         execOn(p,
                "CREATE TABLE readings (id INTEGER PRIMARY KEY, cast_at TEXT, extra BLOB, digits TEXT,"
                " question TEXT, ben_name TEXT, bian_name TEXT, note TEXT);"
                "PRAGMA user_version = 3");
       },
       JournalProblem::NewerVersion},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryDirectory dir;
    const std::string path = dir.file("journal.db");
    c.make(path);
    const std::string before = readBytes(path);
    {
      Journal journal(path);
      EXPECT_EQ(journal.problem(), c.problem);
      EXPECT_TRUE(journal.keptInMemory());
      expectWorksInMemory(journal);
      journal.add(aReading("留到退出"));
    }
    EXPECT_TRUE(readBytes(path) == before) << "the file was changed";
    EXPECT_EQ(directoryEntries(dir.path()), std::vector<std::string>{"journal.db"});
  }
}

TEST(JournalFaults, PlacesThatCannotHoldAFile) {
  TemporaryDirectory dir;
  std::filesystem::create_directory(dir.path() / "a directory");
  for (const std::string& path : {dir.file("missing directory/journal.db"), dir.file("a directory")}) {
    SCOPED_TRACE(path);
    Journal journal(path);
    EXPECT_EQ(journal.problem(), JournalProblem::CannotWrite);
    expectWorksInMemory(journal);
  }
  EXPECT_FALSE(fileExists(dir.file("missing directory")));
}

// A journal the user cannot write (a read-only data directory or file): its
// readings are shown, new ones kept in memory. Checked in a child process as
// the unprivileged user "nobody", since root writes whatever the modes say.
TEST(JournalFaults, ReadOnlyJournalShowsTheFileAndKeepsNewReadingsInMemory) {
  TemporaryDirectory dir;
  const std::string path = dir.file("journal.db");
  Journal(path).add(aReading("早先的"));
  ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
  ASSERT_EQ(chmod(path.c_str(), 0444), 0);
  const std::string before = readBytes(path);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
    Journal journal(path);
    if (journal.problem() != JournalProblem::CannotWrite) _exit(11);
    if (journal.list().size() != 1) _exit(12);
    journal.add(aReading("新的"));
    _exit(journal.list().size() == 2 ? 0 : 13);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no unprivileged user, 11: problem, 12: file's readings, 13: new one";
  chmod(dir.path().c_str(), 0755);
  EXPECT_TRUE(readBytes(path) == before) << "the file was changed";
}

// Runs `session` in a child process as the unprivileged user "nobody" (root
// writes whatever the modes say); its exit code, or -1 when it did not exit.
template <class Session>
int exitCodeAsNobody(Session session) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
    _exit(session());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A session on a read-only journal, then the user makes it writable again:
// the next session writes to the file, whatever the first left beside it.
TEST(JournalFaults, WritableAgainAfterAReadOnlySession) {
  const struct {
    const char* name;
    mode_t directory;  // during the read-only session
  } cases[] = {
      {"read-only file", 0777},
      {"read-only file and directory", 0555},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TemporaryDirectory dir;
    const std::string path = dir.file("journal.db");
    Journal(path).add(aReading("早先的"));
    ASSERT_EQ(chmod(path.c_str(), 0444), 0);
    ASSERT_EQ(chmod(dir.path().c_str(), c.directory), 0);
    EXPECT_EQ(exitCodeAsNobody([&] {
                Journal journal(path);
                if (journal.problem() != JournalProblem::CannotWrite) return 11;
                journal.add(aReading("只在内存"));
                return 0;
              }),
              0)
        << "10: no unprivileged user, 11: problem";

    // Made writable again, as the user would (the file is nobody's here).
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
    ASSERT_EQ(chmod(path.c_str(), 0666), 0);
    EXPECT_EQ(exitCodeAsNobody([&] {
                Journal journal(path);
                if (journal.problem() != JournalProblem::None) return 11;
                journal.add(aReading("第二次"));
                return journal.problem() == JournalProblem::None ? 0 : 12;
              }),
              0)
        << "10: no unprivileged user, 11: problem on opening, 12: on writing";
    chmod(dir.path().c_str(), 0755);
    EXPECT_EQ(Journal(path).list("第二次").size(), 1u);
    EXPECT_TRUE(Journal(path).list("只在内存").empty());
  }
}

// Another program holds the write lock past the busy timeout while a reading
// is added: the reading is kept in memory, beside the file's readings.
TEST(JournalFaults, LockedPastTheTimeoutKeepsTheReadingInMemory) {
  TemporaryDirectory dir;
  const std::string path = dir.file("journal.db");
  Journal journal(path);
  journal.add(aReading("早先的"));

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  journal.add(aReading("锁住时"));
  EXPECT_EQ(journal.problem(), JournalProblem::Locked);
  EXPECT_EQ(journal.list().size(), 2u);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // The file holds what was written before the lock, and nothing half-done.
  EXPECT_EQ(Journal(path).list().size(), 1u);
}

}  // namespace
}  // namespace orlenta::test
