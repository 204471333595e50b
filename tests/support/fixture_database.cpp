/*
 * Builds fixture databases through SQLite. makeDatabase opens or creates a file and runs a whole
 * SQL script in it. hexagramTableSql and hexagramRowSql only assemble the CREATE TABLE and INSERT
 * text that tests usually pass to it, and nothing touches a file until makeDatabase runs that
 * text.
 */
#include "tests/support/fixture_database.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <utility>

namespace orlenta::test {

bool makeDatabase(const std::string& path, std::string_view sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot create " << path;
    // sqlite3_open_v2 can hand back a handle even when it fails, so the handle is closed before
    // returning.
    sqlite3_close(db);
    return false;
  }
  char* message = nullptr;
  const std::string statements(sql);
  // sqlite3_exec runs the statements in order and stops at the first error, setting message to
  // SQLite's text for it.
  const bool ok = sqlite3_exec(db, statements.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
  if (!ok) ADD_FAILURE() << "fixture SQL failed: " << (message ? message : "") << "\n" << sql;
  sqlite3_free(message);
  sqlite3_close(db);
  return ok;
}

std::string hexagramTableSql(std::string_view column, std::string_view type) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kColumns = {{
      {"id", "INTEGER"},
      {"名称", "TEXT"},
      {"编码", "TEXT"},
      {"卦辞", "MEMO"},
      {"卦象", "VARCHAR(255)"},
      {"初爻爻辞", "TEXT"},
      {"二爻爻辞", "TEXT"},
      {"三爻爻辞", "TEXT"},
      {"四爻爻辞", "TEXT"},
      {"五爻爻辞", "TEXT"},
      {"上爻爻辞", "LONGTEXT"},
  }};
  std::string sql = "CREATE TABLE [卦象] (";
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    const auto& [name, declared] = kColumns[i];
    // Only the column named by `column` takes `type`: for example, column 卦辞 with type TEXT turns
    // its MEMO into TEXT.
    sql += std::string(name) + " " + std::string(name == column ? type : declared);
    // The last column closes the statement with ");\n", so row SQL can simply be appended after
    // it.
    sql += i + 1 < kColumns.size() ? ", " : ");\n";
  }
  return sql;
}

std::string hexagramRowSql(int id, std::string_view name, std::string_view code, std::string_view suffix) {
  const std::string s(suffix);
  // The suffix goes after each text placeholder: with suffix "x", the values after the code are
  // 'Jx', 'Ix', then 'L1x' through 'L6x', eleven values for the eleven columns.
  return "INSERT INTO [卦象] VALUES (" + std::to_string(id) + ", '" + std::string(name) + "', '" + std::string(code) +
         "', 'J" + s + "', 'I" + s + "', 'L1" + s + "', 'L2" + s + "', 'L3" + s + "', 'L4" + s + "', 'L5" + s +
         "', 'L6" + s + "');\n";
}

}  // namespace orlenta::test
