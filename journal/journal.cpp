#include "journal/journal.h"

#include <sqlite3.h>

#include <utility>

namespace orlenta {

namespace {

constexpr const char* kCreateSchema =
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
constexpr const char* kInsert =
    "INSERT INTO readings (cast_at, digits, question, ben_name, bian_name, note)"
    " VALUES (?, ?, ?, ?, ?, ?)";
constexpr const char* kList =
    "SELECT id, cast_at, digits, question, ben_name, bian_name, note FROM readings"
    " WHERE ?1 = '' OR instr(question, ?1) OR instr(ben_name, ?1) OR instr(bian_name, ?1)"
    " OR instr(digits, ?1)"
    " ORDER BY cast_at DESC, id DESC LIMIT ?2 OFFSET ?3";
constexpr const char* kRemove = "DELETE FROM readings WHERE id = ?";
constexpr const char* kSetNote = "UPDATE readings SET note = ? WHERE id = ?";

// A prepared statement, finalised with its scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr); }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int prepared() const { return rc_; }
  void bind(int index, const std::string& text) {
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void bind(int index, std::int64_t value) { sqlite3_bind_int64(statement_, index, value); }
  int step() { return sqlite3_step(statement_); }
  std::string text(int column) {
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return bytes ? std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                 : std::string();
  }
  std::int64_t integer(int column) { return sqlite3_column_int64(statement_, column); }

 private:
  sqlite3_stmt* statement_ = nullptr;
  int rc_ = SQLITE_OK;
};

JournalProblem problemFrom(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return JournalProblem::Locked;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_AUTH:
      return JournalProblem::CannotWrite;
    default:
      return JournalProblem::Damaged;
  }
}

int singleInteger(sqlite3* db, const char* sql, std::int64_t& value) {
  Statement statement(db, sql);
  if (statement.prepared() != SQLITE_OK) return statement.prepared();
  const int rc = statement.step();
  if (rc != SQLITE_ROW) return rc;
  value = statement.integer(0);
  return SQLITE_OK;
}

int exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Whether the database holds this program's readings table at the current version.
bool holdsCurrentSchema(sqlite3* db) {
  std::int64_t version = 0;
  std::int64_t tables = 0;
  return singleInteger(db, "PRAGMA user_version", version) == SQLITE_OK &&
         version == Journal::kSchemaVersion &&
         singleInteger(db, "SELECT count(*) FROM sqlite_master WHERE name = 'readings'", tables) ==
             SQLITE_OK &&
         tables == 1;
}

// Copies a readable journal file of the current version into `memory`.
bool copyFileInto(const std::string& path, sqlite3* memory, bool immutable) {
  sqlite3* file = nullptr;
  const std::string uri = "file:" + path + (immutable ? "?immutable=1" : "");
  bool copied = false;
  if (sqlite3_open_v2(uri.c_str(), &file, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(file, 200);
    if (sqlite3_backup* backup = sqlite3_backup_init(memory, "main", file, "main")) {
      const int rc = sqlite3_backup_step(backup, -1);
      sqlite3_backup_finish(backup);
      copied = rc == SQLITE_DONE && holdsCurrentSchema(memory);
    }
  }
  sqlite3_close(file);
  return copied;
}

// Escapes a path for a URI file name: "%" and "?" and "#" are special there.
std::string uriPath(const std::string& path) {
  std::string escaped;
  for (const char c : path) {
    if (c == '%') escaped += "%25";
    else if (c == '?') escaped += "%3f";
    else if (c == '#') escaped += "%23";
    else escaped += c;
  }
  return escaped;
}

}  // namespace

Journal::Journal(std::string path) : path_(std::move(path)) {
  if (!openFile()) keepInMemory(problem_);
}

Journal::~Journal() { sqlite3_close(db_); }

namespace {

// Whether the database is one this program can use: empty, or its readings
// table at the current version. Only reads.
JournalProblem unusable(sqlite3* db, int& rc, bool& empty) {
  std::int64_t version = 0;
  std::int64_t objects = 0;
  rc = singleInteger(db, "PRAGMA user_version", version);
  if (rc == SQLITE_OK) rc = singleInteger(db, "SELECT count(*) FROM sqlite_master", objects);
  if (rc != SQLITE_OK) return problemFrom(rc);
  empty = version == 0 && objects == 0;
  if (version > Journal::kSchemaVersion) return JournalProblem::NewerVersion;
  if (!empty && !holdsCurrentSchema(db)) return JournalProblem::Damaged;  // someone else's database
  return JournalProblem::None;
}

}  // namespace

bool Journal::openFile() {
  auto fail = [this](int rc) {
    problem_ = problemFrom(rc);
    return false;
  };
  // SQLite would take an empty name for a temporary file.
  if (path_.empty()) return fail(SQLITE_CANTOPEN);
  int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  if (sqlite3_db_readonly(db_, "main") == 1) return fail(SQLITE_READONLY);

  // Nothing is changed in a file that is not ours (not even its journal mode).
  bool empty = false;
  if ((problem_ = unusable(db_, rc, empty)) != JournalProblem::None) return false;

  {
    Statement walMode(db_, "PRAGMA journal_mode = WAL");
    if (walMode.prepared() != SQLITE_OK) return fail(walMode.prepared());
    rc = walMode.step();
    if (rc != SQLITE_ROW) return fail(rc);
    if (walMode.text(0) != "wal") return fail(SQLITE_CANTOPEN);
  }
  if (!empty) return true;

  // One program at a time looks again and creates the schema.
  if ((rc = exec(db_, "BEGIN IMMEDIATE")) != SQLITE_OK) return fail(rc);
  if ((problem_ = unusable(db_, rc, empty)) == JournalProblem::None && empty) rc = exec(db_, kCreateSchema);
  if (problem_ == JournalProblem::None && rc == SQLITE_OK) rc = exec(db_, "COMMIT");
  if (problem_ != JournalProblem::None || rc != SQLITE_OK) {
    exec(db_, "ROLLBACK");
    return problem_ != JournalProblem::None ? false : fail(rc);
  }
  return true;
}

void Journal::keepInMemory(JournalProblem problem) {
  problem_ = problem;
  sqlite3_close(db_);
  db_ = nullptr;
  sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // What the file holds is shown on, when it can still be read as ours.
  bool copied = false;
  if (problem == JournalProblem::Locked || problem == JournalProblem::CannotWrite) {
    copied = copyFileInto(uriPath(path_), db_, false) ||
             (problem == JournalProblem::CannotWrite && copyFileInto(uriPath(path_), db_, true));
  }
  if (!copied) {
    sqlite3_close(db_);
    db_ = nullptr;
    sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    exec(db_, kCreateSchema);
  }
}

template <class Change>
auto Journal::run(Change change) -> decltype(change()) {
  auto result = change();
  if (result.rc == SQLITE_OK || keptInMemory()) return result;
  keepInMemory(problemFrom(result.rc));
  return change();
}

std::int64_t Journal::add(const Reading& reading) {
  struct Result {
    int rc;
    std::int64_t id;
  };
  return run([&]() -> Result {
           Statement insert(db_, kInsert);
           if (insert.prepared() != SQLITE_OK) return {insert.prepared(), 0};
           insert.bind(1, reading.castAt);
           insert.bind(2, reading.digits);
           insert.bind(3, reading.question);
           insert.bind(4, reading.benName);
           insert.bind(5, reading.bianName);
           insert.bind(6, reading.note);
           const int rc = insert.step();
           if (rc != SQLITE_DONE) return {rc, 0};
           return {SQLITE_OK, sqlite3_last_insert_rowid(db_)};
         })
      .id;
}

std::vector<Reading> Journal::list(const std::string& filter, int limit, int offset) {
  struct Result {
    int rc;
    std::vector<Reading> readings;
  };
  return run([&]() -> Result {
           Result result{SQLITE_OK, {}};
           Statement select(db_, kList);
           if (select.prepared() != SQLITE_OK) return {select.prepared(), {}};
           select.bind(1, filter);
           select.bind(2, static_cast<std::int64_t>(limit));
           select.bind(3, static_cast<std::int64_t>(offset));
           int rc;
           while ((rc = select.step()) == SQLITE_ROW) {
             result.readings.push_back({select.integer(0), select.text(1), select.text(2), select.text(3),
                                        select.text(4), select.text(5), select.text(6)});
           }
           if (rc != SQLITE_DONE) return {rc, {}};
           return result;
         })
      .readings;
}

bool Journal::remove(std::int64_t id) {
  struct Result {
    int rc;
    bool changed;
  };
  return run([&]() -> Result {
           Statement remove(db_, kRemove);
           if (remove.prepared() != SQLITE_OK) return {remove.prepared(), false};
           remove.bind(1, id);
           const int rc = remove.step();
           if (rc != SQLITE_DONE) return {rc, false};
           return {SQLITE_OK, sqlite3_changes(db_) > 0};
         })
      .changed;
}

bool Journal::setNote(std::int64_t id, const std::string& note) {
  struct Result {
    int rc;
    bool changed;
  };
  return run([&]() -> Result {
           Statement update(db_, kSetNote);
           if (update.prepared() != SQLITE_OK) return {update.prepared(), false};
           update.bind(1, note);
           update.bind(2, id);
           const int rc = update.step();
           if (rc != SQLITE_DONE) return {rc, false};
           return {SQLITE_OK, sqlite3_changes(db_) > 0};
         })
      .changed;
}

}  // namespace orlenta
