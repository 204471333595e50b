/*
 * Reads the notes table through a fresh read-only connection per call and turns each row into a
 * PassageNote. The three queries share one column list and one row reader and differ only in their
 * where clause; a statement that is not ok gives an empty result, as a file without the table
 * does.
 */
#include "store/texts/note_store.h"

#include <sqlite3.h>

#include "sqlite/connection.h"

namespace orlenta {

namespace {

constexpr int kBusyTimeoutMs = 2000;

using sqlite::Statement;

// A NULL column gives an empty string rather than handing a null pointer to the std::string
// constructor.
std::string textAt(sqlite3_stmt* statement, int column) {
  const auto* text = sqlite3_column_text(statement, column);
  return text ? reinterpret_cast<const char*>(text) : std::string();
}

// The order of these columns is the index order readAll reads; the trailing space lets a WHERE
// clause be appended.
constexpr const char* kColumns =
    "SELECT id, passage, source, anchor_traditional, anchor_simplified, traditional, simplified FROM notes ";

std::vector<PassageNote> readAll(sqlite3_stmt* statement) {
  std::vector<PassageNote> notes;
  // Stops at the first step that gives no row, whether done or failed, keeping the notes read so
  // far.
  while (sqlite3_step(statement) == SQLITE_ROW) {
    PassageNote note;
    note.id = sqlite3_column_int(statement, 0);
    note.passage = sqlite3_column_int(statement, 1);
    // Any other source, including NULL (read as empty), counts as 本義.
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
  const sqlite::Connection db = sqlite::openReadOnly(databasePath_, kBusyTimeoutMs);
  Statement statement(db.get(), std::string(kColumns) + "WHERE passage BETWEEN ?1 AND ?2 ORDER BY id");
  if (!statement.ok()) return {};
  statement.bind(1, firstSeq);
  statement.bind(2, lastSeq);
  return readAll(statement.get());
}

PassageNote NoteStore::note(int id) const {
  const sqlite::Connection db = sqlite::openReadOnly(databasePath_, kBusyTimeoutMs);
  Statement statement(db.get(), std::string(kColumns) + "WHERE id = ?1");
  if (!statement.ok()) return {};
  statement.bind(1, id);
  auto notes = readAll(statement.get());
  // PassageNote{} has id 0, the sign of no note.
  return notes.empty() ? PassageNote{} : std::move(notes.front());
}

std::vector<PassageNote> NoteStore::find(std::string_view text, std::size_t limit) const {
  if (text.empty() || limit == 0) return {};
  const sqlite::Connection db = sqlite::openReadOnly(databasePath_, kBusyTimeoutMs);
  // instr, not LIKE: the text is matched as it is, % and _ included.
  Statement statement(
      db.get(),
      std::string(kColumns) + "WHERE instr(simplified, ?1) > 0 OR instr(traditional, ?1) > 0 ORDER BY id LIMIT ?2");
  if (!statement.ok()) return {};
  statement.bind(1, text);
  statement.bind(2, static_cast<std::int64_t>(limit));
  return readAll(statement.get());
}

}  // namespace orlenta
