#pragma once
// A SQLite connection and a prepared statement that close themselves, and
// the read-only open that every reader of a database file shares.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace orlenta::sqlite {

struct CloseConnection {
  void operator()(sqlite3* db) const;
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

// Opens `path` with SQLite's `flags`; `rc` gets SQLite's result. The
// connection may be non-null on failure (SQLite hands one back to close).
Connection open(const std::string& path, int flags, int& rc);

// A regular file opened for reading only, never created; null when the name
// is empty, names no regular file or does not open.
Connection openReadOnly(const std::string& path, int busyTimeoutMs);

// A prepared statement, finalised with its scope. Values are bound, never
// written into the text.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // SQLite's result of the preparation; a statement that failed steps nothing.
  int prepared() const { return rc_; }
  bool ok() const;
  sqlite3_stmt* get() const { return statement_; }
  // Where the first statement of the text ends: what follows is not prepared.
  std::size_t tailOffset() const { return tailOffset_; }

  // SQLite's result of the binding.
  int bind(int index, std::string_view text);
  int bind(int index, std::int64_t value);
  int bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
  // An empty text is stored as NULL: nothing known.
  void bindOrNull(int index, const std::string& text);

  int step();
  // The column's text; empty for NULL.
  std::string text(int column) const;
  std::int64_t integer(int column) const;
  int integer32(int column) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
  int rc_ = 0;
  std::size_t tailOffset_ = 0;
};

}  // namespace orlenta::sqlite
