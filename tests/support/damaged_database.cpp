#include "tests/support/damaged_database.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/fixture_database.h"
#include "tests/support/temporary_directory.h"

namespace orlenta::test {

namespace {

namespace fs = std::filesystem;

// Written beside the target and renamed over it: a new file, never the old one rewritten.
void replaceWith(const std::string& target, const std::string& bytes) {
  const std::string next = target + ".next";
  writeBytes(next, bytes);
  fs::rename(next, target);
}

void execute(sqlite3* db, const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << (message ? message : "");
  }
  sqlite3_free(message);
}

sqlite3* openForWriting(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << path;
  }
  return db;
}

// Grows every judgement: enough changed pages to spill out of a tiny cache.
constexpr const char* kChangeEveryRow =
    "UPDATE [卦象] SET 卦辞 = 卦辞 || '。。。。。。。。。。。。。。。。。。。。。。。。。。。。。。。。'";

}  // namespace

void writeTruncatedToHalf(const std::string& source, const std::string& target) {
  const std::string bytes = readBytes(source);
  replaceWith(target, bytes.substr(0, bytes.size() / 2));
}

void writeBareHeader(const std::string& source, const std::string& target) {
  replaceWith(target, readBytes(source).substr(0, 100));
}

void writeWithoutHexagramTable(const std::string& target) {
  const std::string next = target + ".made";
  makeDatabase(next, "CREATE TABLE 名单 (名称 TEXT, 编码 TEXT); INSERT INTO 名单 VALUES ('乾为天', '111111');");
  fs::rename(next, target);
}

void writeWithoutColumn(const std::string& target, const std::string& column) {
  const std::string next = target + ".made";
  makeDatabase(next, hexagramTableSql() + hexagramRowSql(1, "乾为天", "111111") +
                         hexagramRowSql(2, "坤为地", "000000") + "ALTER TABLE [卦象] DROP COLUMN " + column + ";");
  fs::rename(next, target);
}

void writeWithHotJournal(const std::string& source, const std::string& target) {
  // Work on a copy, so the copy's lock never touches the target.
  const std::string work = target + ".work";
  fs::copy_file(source, work, fs::copy_options::overwrite_existing);
  sqlite3* writer = openForWriting(work);
  // A cache of two pages spills changed pages into the file before the end
  // of the change, just as a big change does.
  execute(writer, "PRAGMA cache_size = 2");
  execute(writer, "BEGIN");
  execute(writer, kChangeEveryRow);
  // What a kill -9 at this moment leaves behind.
  const std::string halfWritten = readBytes(work);
  const std::string journal = readBytes(work + "-journal");
  execute(writer, "ROLLBACK");
  sqlite3_close(writer);
  fs::remove(work);
  EXPECT_FALSE(journal.empty());
  EXPECT_NE(halfWritten, readBytes(source)) << "no page was written before the end of the change";
  replaceWith(target, halfWritten);
  writeBytes(target + "-journal", journal);
}

ExclusiveLock::ExclusiveLock(const std::string& path) : db_(openForWriting(path)) {
  execute(db_, "BEGIN EXCLUSIVE");
  execute(db_, kChangeEveryRow);
}

ExclusiveLock::~ExclusiveLock() { release(); }

void ExclusiveLock::release() {
  if (db_ == nullptr) return;
  execute(db_, "ROLLBACK");
  sqlite3_close(db_);
  db_ = nullptr;
}

}  // namespace orlenta::test
