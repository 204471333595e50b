/*
 * Reads the notes table of the SQLite file at databasePath_, opening a fresh read-only connection
 * for each call instead of keeping one. Each public method adds its own WHERE clause to kColumns,
 * binds its arguments and turns every row into a PassageNote through readAll; the statement and
 * the connection close when the call returns. A missing file, a path that is not a regular file,
 * or a file without the notes table gives an empty result.
 */
#include "store/note_store.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <memory>

namespace orlenta {

namespace {

struct CloseConnection {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

struct FinalizeStatement {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

Connection openReadOnly(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  // Wrapped before the result is checked because SQLite may return a handle even when the open
  // fails, and that handle still has to be closed.
  Connection db(raw);
  if (rc != SQLITE_OK) return nullptr;
  // Each statement waits up to 2000 ms for another process's lock before it fails.
  sqlite3_busy_timeout(db.get(), 2000);
  return db;
}

// A prepared statement on the table notes; null when the database or the table is missing.
Statement prepare(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  // A null db from a failed open ends up here as well, so callers see a null statement for every
  // kind of failure.
  if (db == nullptr || sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return nullptr;
  return Statement(raw);
}

std::string textAt(sqlite3_stmt* statement, int column) {
  const auto* text = sqlite3_column_text(statement, column);
  // A NULL column reads as an empty text.
  return text ? reinterpret_cast<const char*>(text) : std::string();
}

constexpr const char* kColumns =
    "SELECT id, passage, source, anchor_traditional, anchor_simplified, traditional, simplified FROM notes ";

std::vector<PassageNote> readAll(sqlite3_stmt* statement) {
  std::vector<PassageNote> notes;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    PassageNote note;
    note.id = sqlite3_column_int(statement, 0);
    note.passage = sqlite3_column_int(statement, 1);
    // Any other value, NULL included, counts as Benyi.
    note.source = textAt(statement, 2) == "chengzhuan" ? NoteSource::Chengzhuan : NoteSource::Benyi;
    note.anchorTraditional = sqlite3_column_int(statement, 3);
    note.anchorSimplified = sqlite3_column_int(statement, 4);
    note.traditional = textAt(statement, 5);
    note.simplified = textAt(statement, 6);
    notes.push_back(std::move(note));
  }
  return notes;
}

}  // namespace

NoteStore::NoteStore(std::string databasePath) : databasePath_(std::move(databasePath)) {}

std::vector<PassageNote> NoteStore::notesOf(int firstSeq, int lastSeq) const {
  // Declared before the statement so that it is destroyed after it: the statement is finalized
  // before sqlite3_close, which refuses a connection that still has statements open.
  const Connection db = openReadOnly(databasePath_);
  // BETWEEN includes both ends; a firstSeq above lastSeq matches no row.
  const Statement statement =
      prepare(db.get(), (std::string(kColumns) + "WHERE passage BETWEEN ?1 AND ?2 ORDER BY id").c_str());
  if (!statement) return {};
  sqlite3_bind_int(statement.get(), 1, firstSeq);
  sqlite3_bind_int(statement.get(), 2, lastSeq);
  return readAll(statement.get());
}

PassageNote NoteStore::note(int id) const {
  const Connection db = openReadOnly(databasePath_);
  const Statement statement = prepare(db.get(), (std::string(kColumns) + "WHERE id = ?1").c_str());
  if (!statement) return {};
  sqlite3_bind_int(statement.get(), 1, id);
  auto notes = readAll(statement.get());
  // An id with no row gives a default PassageNote.
  return notes.empty() ? PassageNote{} : std::move(notes.front());
}

std::vector<PassageNote> NoteStore::find(std::string_view text, std::size_t limit) const {
  if (text.empty() || limit == 0) return {};
  const Connection db = openReadOnly(databasePath_);
  // instr, not LIKE: the text is matched as it is, % and _ included.
  const Statement statement = prepare(
      db.get(), (std::string(kColumns) +
                 "WHERE instr(simplified, ?1) > 0 OR instr(traditional, ?1) > 0 ORDER BY id LIMIT ?2")
                    .c_str());
  if (!statement) return {};
  // SQLITE_TRANSIENT makes SQLite copy the bytes because the view need not outlive the call; ?1 is
  // bound once and used by both instr tests.
  sqlite3_bind_text(statement.get(), 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  sqlite3_bind_int64(statement.get(), 2, static_cast<sqlite3_int64>(limit));
  return readAll(statement.get());
}

}  // namespace orlenta
