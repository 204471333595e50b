#include "journal/journal.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "files/regular_file.h"
#include "sqlite/connection.h"

namespace orlenta {

namespace {

// The current schema, as a new journal gets it.
constexpr const char* kCreateSchema =
    "CREATE TABLE readings ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " cast_at TEXT NOT NULL,"
    " digits TEXT NOT NULL,"
    " question TEXT NOT NULL DEFAULT '',"
    " ben_name TEXT NOT NULL DEFAULT '',"
    " bian_name TEXT NOT NULL DEFAULT '',"
    " note TEXT NOT NULL DEFAULT '',"
    " way TEXT,"
    " lunar_date TEXT);"
    "CREATE INDEX readings_newest_first ON readings (cast_at DESC, id DESC);"
    "PRAGMA user_version = 2;";
// One step from each earlier version to the next.
constexpr const char* kFromVersion1 =
    "ALTER TABLE readings ADD COLUMN way TEXT;"
    "ALTER TABLE readings ADD COLUMN lunar_date TEXT;"
    "PRAGMA user_version = 2;";

// The readings table's columns ("name type"), version by version.
const std::vector<std::string> kVersion1Columns = {"id INTEGER",    "cast_at TEXT",   "digits TEXT", "question TEXT",
                                                   "ben_name TEXT", "bian_name TEXT", "note TEXT"};
const std::vector<std::string> kVersion2Columns = [] {
  std::vector<std::string> columns = kVersion1Columns;
  columns.insert(columns.end(), {"way TEXT", "lunar_date TEXT"});
  return columns;
}();

constexpr const char* kVersion1Fields = "id, cast_at, digits, question, ben_name, bian_name, note";
constexpr const char* kVersion2Fields = "id, cast_at, digits, question, ben_name, bian_name, note, way, lunar_date";

constexpr const char* kInsert =
    "INSERT INTO readings (cast_at, digits, question, ben_name, bian_name, note, way, lunar_date)"
    " VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* kListFirst =
    "SELECT id, cast_at, digits, question, ben_name, bian_name, note, way, lunar_date FROM readings"
    " WHERE (?1 = '' OR instr(question, ?1) OR instr(ben_name, ?1) OR instr(bian_name, ?1)"
    " OR instr(digits, ?1))"
    " ORDER BY cast_at DESC, id DESC LIMIT ?2";
// A later page: below the last reading of the page before, by the index's own order.
constexpr const char* kListAfter =
    "SELECT id, cast_at, digits, question, ben_name, bian_name, note, way, lunar_date FROM readings"
    " WHERE (cast_at, id) < (?3, ?4)"
    " AND (?1 = '' OR instr(question, ?1) OR instr(ben_name, ?1) OR instr(bian_name, ?1)"
    " OR instr(digits, ?1))"
    " ORDER BY cast_at DESC, id DESC LIMIT ?2";
constexpr const char* kRemove = "DELETE FROM readings WHERE id = ?";
constexpr const char* kSetNote = "UPDATE readings SET note = ? WHERE id = ?";

using sqlite::Statement;

JournalProblem problemFrom(int rc) {
  switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return JournalProblem::Locked;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_AUTH: return JournalProblem::CannotWrite;
    default: return JournalProblem::Damaged;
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

// What a database holds, told by reading it only.
enum class Schema {
  Empty,     // no table, version 0: a new journal
  Version1,  // a journal of version 1, exactly
  Current,   // a journal of the current version, exactly
  Newer,     // a readings table at a version later than this program knows
  Foreign,   // anything else: someone else's database
};

// The schema of the database `name` ("main", or an attached one's name).
int readSchema(sqlite3* db, const std::string& name, Schema& schema) {
  std::int64_t version = 0;
  int rc = singleInteger(db, ("PRAGMA \"" + name + "\".user_version").c_str(), version);
  if (rc != SQLITE_OK) return rc;

  // Every table and index, and the readings table's columns.
  std::vector<std::string> objects;
  {
    Statement select(
        db,
        ("SELECT type || ' ' || name || ' ' || tbl_name FROM \"" + name + "\".sqlite_master ORDER BY name").c_str());
    if (select.prepared() != SQLITE_OK) return select.prepared();
    while ((rc = select.step()) == SQLITE_ROW) objects.push_back(select.text(0));
    if (rc != SQLITE_DONE) return rc;
  }
  std::vector<std::string> columns;
  {
    Statement select(db, "SELECT name || ' ' || upper(type) FROM pragma_table_info('readings', ?) ORDER BY cid");
    if (select.prepared() != SQLITE_OK) return select.prepared();
    select.bind(1, name);
    while ((rc = select.step()) == SQLITE_ROW) columns.push_back(select.text(0));
    if (rc != SQLITE_DONE) return rc;
  }

  // A journal holds the readings table, its index and SQLite's own counter of ids.
  const bool onlyJournalObjects = std::all_of(objects.begin(), objects.end(), [](const std::string& object) {
    return object == "table readings readings" || object == "index readings_newest_first readings" ||
           object == "table sqlite_sequence sqlite_sequence";
  });
  // A later release's readings still hold the first version's columns (what
  // this program shows of them); without them the file is someone else's.
  const bool keepsFirstColumns = std::all_of(kVersion1Columns.begin(), kVersion1Columns.end(), [&](const auto& column) {
    return std::find(columns.begin(), columns.end(), column) != columns.end();
  });
  if (version == 0 && objects.empty()) schema = Schema::Empty;
  else if (version > Journal::kSchemaVersion && keepsFirstColumns) schema = Schema::Newer;
  else if (!onlyJournalObjects) schema = Schema::Foreign;
  else if (version == 1 && columns == kVersion1Columns) schema = Schema::Version1;
  else if (version == Journal::kSchemaVersion && columns == kVersion2Columns) schema = Schema::Current;
  else schema = Schema::Foreign;
  return SQLITE_OK;
}

// Puts the database in WAL mode. The switch takes the write lock from inside
// a read, where SQLite never waits for the busy handler (it could deadlock):
// another program opening the same new journal at that moment makes it
// answer "busy" at once. So it is asked again, as long as the busy timeout.
int switchToWal(sqlite3* db) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(Journal::kBusyTimeoutMs);
  for (auto pause = std::chrono::milliseconds(1);; pause = std::min(pause * 2, std::chrono::milliseconds(50))) {
    Statement walMode(db, "PRAGMA journal_mode = WAL");
    if (walMode.prepared() != SQLITE_OK) return walMode.prepared();
    const int rc = walMode.step();
    if (rc == SQLITE_ROW) return walMode.text(0) == "wal" ? SQLITE_OK : SQLITE_CANTOPEN;
    if ((rc & 0xff) != SQLITE_BUSY || std::chrono::steady_clock::now() >= deadline) return rc;
    std::this_thread::sleep_for(pause);
  }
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

// Copies the readings of the journal file at `uri` into the current schema
// of `memory`, through an attachment that only reads. A later release's
// journal gives the columns this program knows.
bool copyReadingsInto(sqlite3* memory, const std::string& uri) {
  {
    Statement attach(memory, "ATTACH DATABASE ? AS source");
    if (attach.prepared() != SQLITE_OK) return false;
    attach.bind(1, uri);
    if (attach.step() != SQLITE_DONE) return false;
  }
  bool copied = false;
  Schema schema = Schema::Foreign;
  if (readSchema(memory, "source", schema) == SQLITE_OK) {
    const std::string version1 = std::string("INSERT INTO main.readings (") + kVersion1Fields + ") SELECT " +
                                 kVersion1Fields + " FROM source.readings";
    const std::string version2 = std::string("INSERT INTO main.readings (") + kVersion2Fields + ") SELECT " +
                                 kVersion2Fields + " FROM source.readings";
    switch (schema) {
      case Schema::Version1: copied = exec(memory, version1.c_str()) == SQLITE_OK; break;
      case Schema::Current: copied = exec(memory, version2.c_str()) == SQLITE_OK; break;
      case Schema::Newer:
        copied = exec(memory, version2.c_str()) == SQLITE_OK || exec(memory, version1.c_str()) == SQLITE_OK;
        break;
      case Schema::Empty:
      case Schema::Foreign: break;
    }
  }
  exec(memory, "DETACH DATABASE source");
  return copied;
}

// SQLite gives the -wal and -shm files it creates the journal's own mode: a
// session on a read-only journal leaves them read-only beside it, and once
// the user makes the journal writable again they would keep every later
// session from writing. Ours, beside a journal we may write, they get the
// journal's mode back.
void matchSideFilesToJournal(const std::string& path) {
  struct stat journal {};
  if (::stat(path.c_str(), &journal) != 0 || ::access(path.c_str(), W_OK) != 0) return;
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string side = path + suffix;
    struct stat file {};
    if (::lstat(side.c_str(), &file) != 0 || !S_ISREG(file.st_mode) || file.st_uid != ::geteuid()) continue;
    if (::access(side.c_str(), W_OK) != 0) ::chmod(side.c_str(), journal.st_mode & 0777);
  }
}

}  // namespace

Journal::Journal(std::string path) : path_(std::move(path)) {
  if (!openFile()) keepInMemory(problem_);
}

Journal::~Journal() = default;

namespace {

// What a schema means for this program.
JournalProblem problemOf(Schema schema) {
  switch (schema) {
    case Schema::Newer: return JournalProblem::NewerVersion;
    case Schema::Foreign: return JournalProblem::Damaged;
    default: return JournalProblem::None;
  }
}

}  // namespace

bool Journal::openFile() {
  auto fail = [this](int rc) {
    problem_ = problemFrom(rc);
    return false;
  };
  // SQLite would take an empty name for a temporary file; a FIFO would block
  // the open, and a device or directory is no journal.
  if (path_.empty() || !isRegularFileOrAbsent(path_)) return fail(SQLITE_CANTOPEN);
  matchSideFilesToJournal(path_);
  int rc = SQLITE_OK;
  db_ = sqlite::open(path_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
  if (rc != SQLITE_OK) return fail(rc);
  sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);

  // Nothing is changed in a file that is not ours, not even its journal mode:
  // its schema is read first, in one read transaction, so that a journal
  // another Orlenta creates meanwhile is seen whole or not at all.
  Schema schema = Schema::Foreign;
  if ((rc = exec(db_.get(), "BEGIN")) != SQLITE_OK) return fail(rc);
  rc = readSchema(db_.get(), "main", schema);
  exec(db_.get(), rc == SQLITE_OK ? "COMMIT" : "ROLLBACK");
  if (rc != SQLITE_OK) return fail(rc);
  if ((problem_ = problemOf(schema)) != JournalProblem::None) return false;
  if (sqlite3_db_readonly(db_.get(), "main") == 1) return fail(SQLITE_READONLY);

  if ((rc = switchToWal(db_.get())) != SQLITE_OK) return fail(rc);
  if (schema == Schema::Current) return true;

  // One program at a time looks again, then creates the schema or brings an
  // earlier one up to date: all of it or nothing.
  if ((rc = exec(db_.get(), "BEGIN IMMEDIATE")) != SQLITE_OK) return fail(rc);
  rc = readSchema(db_.get(), "main", schema);
  if (rc == SQLITE_OK && (problem_ = problemOf(schema)) == JournalProblem::None) {
    if (schema == Schema::Empty) rc = exec(db_.get(), kCreateSchema);
    else if (schema == Schema::Version1) rc = exec(db_.get(), kFromVersion1);
  }
  if (problem_ == JournalProblem::None && rc == SQLITE_OK) rc = exec(db_.get(), "COMMIT");
  if (problem_ != JournalProblem::None || rc != SQLITE_OK) {
    exec(db_.get(), "ROLLBACK");
    return problem_ != JournalProblem::None ? false : fail(rc);
  }
  return true;
}

void Journal::keepInMemory(JournalProblem problem) {
  problem_ = problem;
  db_.reset();
  // URI names, for the read-only attachment of the file.
  int rc = SQLITE_OK;
  db_ = sqlite::open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, rc);
  exec(db_.get(), kCreateSchema);
  // What the file holds is shown on, when it can still be read as a journal;
  // a read-only file without its WAL index is read as it stands.
  const bool readable = problem == JournalProblem::Locked || problem == JournalProblem::CannotWrite ||
                        problem == JournalProblem::NewerVersion;
  if (!readable || !isRegularFile(path_)) return;
  sqlite3_busy_timeout(db_.get(), 200);
  const std::string uri = "file:" + uriPath(path_);
  if (!copyReadingsInto(db_.get(), uri + "?mode=ro") && problem != JournalProblem::Locked) {
    copyReadingsInto(db_.get(), uri + "?immutable=1");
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
           Statement insert(db_.get(), kInsert);
           if (insert.prepared() != SQLITE_OK) return {insert.prepared(), 0};
           insert.bind(1, reading.castAt);
           insert.bind(2, reading.digits);
           insert.bind(3, reading.question);
           insert.bind(4, reading.benName);
           insert.bind(5, reading.bianName);
           insert.bind(6, reading.note);
           insert.bindOrNull(7, reading.way);
           insert.bindOrNull(8, reading.lunarDate);
           const int rc = insert.step();
           if (rc != SQLITE_DONE) return {rc, 0};
           return {SQLITE_OK, sqlite3_last_insert_rowid(db_.get())};
         })
      .id;
}

std::vector<Reading> Journal::list(const std::string& filter, int limit, const std::optional<ReadingKey>& after) {
  struct Result {
    int rc;
    std::vector<Reading> readings;
  };
  return run([&]() -> Result {
           Result result{SQLITE_OK, {}};
           Statement select(db_.get(), after ? kListAfter : kListFirst);
           if (select.prepared() != SQLITE_OK) return {select.prepared(), {}};
           select.bind(1, filter);
           select.bind(2, static_cast<std::int64_t>(limit));
           if (after) {
             select.bind(3, after->castAt);
             select.bind(4, after->id);
           }
           int rc;
           while ((rc = select.step()) == SQLITE_ROW) {
             result.readings.push_back({select.integer(0), select.text(1), select.text(2), select.text(3),
                                        select.text(4), select.text(5), select.text(6), select.text(7),
                                        select.text(8)});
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
           Statement remove(db_.get(), kRemove);
           if (remove.prepared() != SQLITE_OK) return {remove.prepared(), false};
           remove.bind(1, id);
           const int rc = remove.step();
           if (rc != SQLITE_DONE) return {rc, false};
           return {SQLITE_OK, sqlite3_changes(db_.get()) > 0};
         })
      .changed;
}

bool Journal::setNote(std::int64_t id, const std::string& note) {
  struct Result {
    int rc;
    bool changed;
  };
  return run([&]() -> Result {
           Statement update(db_.get(), kSetNote);
           if (update.prepared() != SQLITE_OK) return {update.prepared(), false};
           update.bind(1, note);
           update.bind(2, id);
           const int rc = update.step();
           if (rc != SQLITE_DONE) return {rc, false};
           return {SQLITE_OK, sqlite3_changes(db_.get()) > 0};
         })
      .changed;
}

}  // namespace orlenta
