/*
 * Wraps the SQLite C API so that connections close through their deleter and statements finalise
 * in their destructor; openReadOnly is the shared read-only open. A Statement keeps its
 * preparation result, which step hands back when there is nothing to run.
 */
#include "sqlite/connection.h"

#include <sqlite3.h>

#include <climits>

#include "files/regular_file.h"

namespace orlenta::sqlite {

void CloseConnection::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Connection open(const std::string& path, int flags, int& rc) {
  sqlite3* raw = nullptr;
  rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  return Connection(raw);
}

Connection openReadOnly(const std::string& path, int busyTimeoutMs) {
  // An empty name would open a temporary database; a FIFO would block the open.
  if (path.empty() || !isRegularFile(path)) return nullptr;
  int rc = SQLITE_OK;
  Connection db = open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, rc);
  if (rc != SQLITE_OK) return nullptr;
  // Waits up to busyTimeoutMs for a lock held elsewhere before a call reports busy.
  sqlite3_busy_timeout(db.get(), busyTimeoutMs);
  return db;
}

Statement::Statement(sqlite3* db, std::string_view sql) {
  if (db == nullptr) {
    rc_ = SQLITE_MISUSE;
    return;
  }
  if (sql.size() > INT_MAX) {
    rc_ = SQLITE_TOOBIG;
    return;
  }
  const char* tail = nullptr;
  rc_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, &tail);
  // Offset of the unprepared remainder: for "SELECT 1; SELECT 2" the tail starts right after the
  // semicolon, offset 9; with no tail the whole text counts as consumed.
  tailOffset_ = tail != nullptr ? static_cast<std::size_t>(tail - sql.data()) : sql.size();
}

Statement::~Statement() { sqlite3_finalize(statement_); }

bool Statement::ok() const { return rc_ == SQLITE_OK && statement_ != nullptr; }

int Statement::bind(int index, std::string_view text) {
  if (text.size() > INT_MAX) return SQLITE_TOOBIG;
  // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the bind.
  return sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

int Statement::bind(int index, std::int64_t value) { return sqlite3_bind_int64(statement_, index, value); }

void Statement::bindOrNull(int index, const std::string& text) {
  if (text.empty()) sqlite3_bind_null(statement_, index);
  else bind(index, std::string_view(text));
}

// Without a statement (failed preparation, or text holding no statement) the preparation's code is
// returned instead of stepping.
int Statement::step() { return statement_ != nullptr ? sqlite3_step(statement_) : rc_; }

std::string Statement::text(int column) const {
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // The length comes from sqlite3_column_bytes, so text with embedded zero bytes is kept whole.
  return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

int Statement::integer32(int column) const { return sqlite3_column_int(statement_, column); }

}  // namespace orlenta::sqlite
