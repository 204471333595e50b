/*
 * Prepares scratch state for the window tests: a temporary directory with a unique name, removed
 * with its whole tree on destruction, and an SQLite file built from an SQL script.
 */
#include "view_windows_harness.h"

#include <sqlite3.h>
#include <stdlib.h>

namespace orlenta::test {

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orlenta-views-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
  path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void makeDatabase(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
            SQLITE_OK);
  char* message = nullptr;
  const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  // The error text is copied before it is freed, and the database is closed ahead of the
  // assertion, because a failed assertion returns at once.
  const std::string error = message ? message : "";
  sqlite3_free(message);
  sqlite3_close(db);
  ASSERT_EQ(result, SQLITE_OK) << error;
}

}  // namespace orlenta::test
