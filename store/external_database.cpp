#include "store/external_database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <system_error>
#include <utility>

#include "files/regular_file.h"
#include "sqlite/connection.h"
#include "store/column_kind.h"

namespace orlenta {

namespace {

using sqlite::Statement;

// A database file starts with this 16-byte header. Reading it through the
// connection's own file handle costs one read and no lock, so a file that is
// not a database (or an empty one) fails the open instead of the first query.
bool looksLikeDatabase(sqlite3* db) {
  static constexpr char kHeader[16] = "SQLite format 3";  // with its closing zero
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || file == nullptr ||
      file->pMethods == nullptr) {
    return false;
  }
  char header[sizeof kHeader] = {};
  return file->pMethods->xRead(file, header, sizeof header, 0) == SQLITE_OK &&
         std::memcmp(header, kHeader, sizeof header) == 0;
}

// Result codes that say the file could not be read, as opposed to a statement
// that SQLite refuses for its own sake.
bool meansUnreadable(int resultCode) {
  switch (resultCode & 0xff) {
    case SQLITE_BUSY:  // locked by another process past the busy timeout
    case SQLITE_LOCKED:
    case SQLITE_READONLY:  // a hot journal that only a writer may roll back
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_PROTOCOL:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_AUTH: return true;
    default: return false;
  }
}

// Whether SQLite finds nothing wrong with the file's pages ("ok" from its
// quick check, which reads every page once).
bool passesQuickCheck(sqlite3* db) {
  Statement check(db, "PRAGMA quick_check(1)");
  if (!check.ok() || check.step() != SQLITE_ROW) return false;
  return check.text(0) == "ok" && check.step() == SQLITE_DONE;
}

bool compiles(sqlite3* db, const std::string& statement) { return Statement(db, statement).ok(); }

bool onlyBlanksAndSemicolons(std::string_view text) {
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v' && c != ';') {
      return false;
    }
  }
  return true;
}

DatabaseValue textOf(sqlite3_stmt* statement, int column) {
  const auto* bytes = sqlite3_column_text(statement, column);
  if (bytes == nullptr) return DatabaseValue::emptyText();  // NULL
  const int size = sqlite3_column_bytes(statement, column);
  return {true, std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size))};
}

DatabaseValue cellOf(sqlite3_stmt* statement, int column, ColumnKind kind) {
  switch (kind) {
    case ColumnKind::Text: return textOf(statement, column);
    case ColumnKind::NotText: return DatabaseValue::notText();
    case ColumnKind::ByStoredValue: break;
  }
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_TEXT: return textOf(statement, column);
    case SQLITE_NULL: return DatabaseValue::emptyText();
    default:  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_BLOB
      return DatabaseValue::notText();
  }
}

}  // namespace

struct 外部数据库::RecordSet {
  RecordSetHandle handle = kNoRecordSet;
  std::vector<std::string> columnNames;
  std::vector<ColumnKind> columnKinds;
  std::vector<DatabaseValue> cells;  // row by row
  std::size_t rowCount = 0;
  std::size_t currentRow = 0;  // rowCount = past the last row

  bool atEnd() const { return currentRow >= rowCount; }
};

struct 外部数据库::Connection {
  sqlite::Connection db;
  std::vector<RecordSet> recordSets;  // at most kMaxOpenRecordSets
};

外部数据库::外部数据库() = default;

外部数据库::~外部数据库() { CloseDatabase(); }

bool 外部数据库::OpenMdbDatabase(const std::string& path, const std::string& /*user*/, const std::string& /*password*/,
                                 bool /*readOnly*/, bool /*noPrompt*/) {
  // An empty name would open a temporary database instead of a file.
  if (path.empty()) return false;
  // Only a regular file (a link followed) is a database: SQLite's open of a
  // FIFO would wait for a writer, a device or a directory is none.
  if (!isRegularFileOrAbsent(path)) return false;
  const std::optional<FileVersion> version = versionOf(path);
  // Read-only, never created: closed on every failure below.
  sqlite::Connection db = sqlite::openReadOnly(path, static_cast<int>(busyTimeout_.count()));
  if (!db || !looksLikeDatabase(db.get())) return false;

  // A version already checked costs one stat and no read; every keystroke
  // opens the file anew.
  if (!version || version != checkedVersion_) {
    std::optional<PageCheck> ahead;
    if (pageCheckAhead_.valid()) ahead = pageCheckAhead_.get();
    const bool pagesPass =
        ahead && ahead->version && ahead->version == version ? ahead->passed : passesQuickCheck(db.get());
    if (!pagesPass) return false;
    for (const std::string& statement : requiredStatements_) {
      if (!compiles(db.get(), statement)) return false;
    }
    // Remembered only when the file did not change under the check.
    if (version && versionOf(path) == version) checkedVersion_ = version;
  }

  CloseDatabase();
  connection_ = std::make_unique<Connection>();
  connection_->db = std::move(db);
  return true;
}

std::future<外部数据库::PageCheck> 外部数据库::checkPagesAhead(const std::string& path) {
  auto check = [path] {
    PageCheck result;
    if (path.empty() || !isRegularFileOrAbsent(path)) return result;
    const std::optional<FileVersion> version = versionOf(path);
    const sqlite::Connection db = sqlite::openReadOnly(path, static_cast<int>(kDefaultBusyTimeout.count()));
    if (!db || !looksLikeDatabase(db.get())) return result;
    // A connection of its own, read once and closed: a small page cache keeps
    // the whole file from passing through the heap on this thread, which
    // runs beside the start of the window.
    sqlite3_exec(db.get(), "PRAGMA cache_size = -64", nullptr, nullptr, nullptr);
    result.passed = passesQuickCheck(db.get());
    // Counted only for a version that did not change under the check.
    if (version && versionOf(path) == version) result.version = version;
    return result;
  };
  try {
    return std::async(std::launch::async, std::move(check));
  } catch (const std::system_error&) {  // no thread to spare: the open checks as always
    return {};
  }
}

void 外部数据库::adoptPageCheck(std::future<PageCheck> check) { pageCheckAhead_ = std::move(check); }

void 外部数据库::requireStatements(std::vector<std::string> statements) {
  requiredStatements_ = std::move(statements);
  checkedVersion_.reset();
}

void 外部数据库::setBusyTimeout(std::chrono::milliseconds timeout) {
  busyTimeout_ = timeout;
  if (connection_) sqlite3_busy_timeout(connection_->db.get(), static_cast<int>(timeout.count()));
}

std::optional<外部数据库::FileVersion> 外部数据库::versionOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileVersion{static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
                     static_cast<std::int64_t>(status.st_size),
                     static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

RecordSetHandle 外部数据库::refuse(QueryFailure failure) {
  lastQueryFailure_ = failure;
  return kNoRecordSet;
}

RecordSetHandle 外部数据库::OpenTable(const std::string& statement, const std::vector<std::string>& parameters) {
  if (statement.empty() || !connection_ || connection_->recordSets.size() >= kMaxOpenRecordSets ||
      statement.size() > INT_MAX) {
    return refuse(QueryFailure::Refused);
  }
  Statement prepared(connection_->db.get(), statement);
  sqlite3_stmt* const query = prepared.get();
  if (prepared.prepared() != SQLITE_OK) {
    return refuse(meansUnreadable(prepared.prepared()) ? QueryFailure::Unreadable : QueryFailure::StatementFailed);
  }
  // Exactly one statement, which only reads, with one parameter per "?".
  if (query == nullptr || !sqlite3_stmt_readonly(query) ||
      !onlyBlanksAndSemicolons(std::string_view(statement).substr(prepared.tailOffset())) ||
      sqlite3_bind_parameter_count(query) != static_cast<int>(parameters.size())) {
    return refuse(QueryFailure::Refused);
  }
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    const std::string& parameter = parameters[i];
    if (parameter.size() > INT_MAX) return refuse(QueryFailure::StatementFailed);
    const int bound = prepared.bind(static_cast<int>(i + 1), parameter);
    if (bound != SQLITE_OK) {
      return refuse(meansUnreadable(bound) ? QueryFailure::Unreadable : QueryFailure::StatementFailed);
    }
  }

  RecordSet result;
  const int columnCount = sqlite3_column_count(query);
  result.columnNames.reserve(static_cast<std::size_t>(columnCount));
  result.columnKinds.reserve(static_cast<std::size_t>(columnCount));
  for (int column = 0; column < columnCount; ++column) {
    const char* name = sqlite3_column_name(query, column);
    result.columnNames.emplace_back(name != nullptr ? name : "");
    result.columnKinds.push_back(columnKindOfDeclaredType(sqlite3_column_decltype(query, column)));
  }

  int stepped;
  while ((stepped = prepared.step()) == SQLITE_ROW) {
    for (int column = 0; column < columnCount; ++column) {
      result.cells.push_back(cellOf(query, column, result.columnKinds[static_cast<std::size_t>(column)]));
    }
    ++result.rowCount;
  }
  if (stepped != SQLITE_DONE) {
    return refuse(meansUnreadable(stepped) ? QueryFailure::Unreadable : QueryFailure::StatementFailed);
  }

  result.handle = ++lastHandle_;
  connection_->recordSets.push_back(std::move(result));
  lastQueryFailure_ = QueryFailure::None;
  return lastHandle_;
}

外部数据库::RecordSet* 外部数据库::find(RecordSetHandle recordSet) {
  return const_cast<RecordSet*>(std::as_const(*this).find(recordSet));
}

const 外部数据库::RecordSet* 外部数据库::find(RecordSetHandle recordSet) const {
  if (recordSet == kNoRecordSet || !connection_) return nullptr;
  for (const RecordSet& candidate : connection_->recordSets) {
    if (candidate.handle == recordSet) return &candidate;
  }
  return nullptr;
}

void 外部数据库::MoveFirst(RecordSetHandle recordSet) {
  if (RecordSet* found = find(recordSet)) found->currentRow = 0;
}

void 外部数据库::MoveNext(RecordSetHandle recordSet) {
  if (RecordSet* found = find(recordSet); found && !found->atEnd()) ++found->currentRow;
}

bool 外部数据库::IsEOF(RecordSetHandle recordSet) const {
  const RecordSet* found = find(recordSet);
  return found == nullptr || found->atEnd();
}

DatabaseValue 外部数据库::ReadColByName(RecordSetHandle recordSet, std::string_view columnName) const {
  const RecordSet* found = find(recordSet);
  if (found == nullptr) return DatabaseValue::emptyText();
  const auto& names = found->columnNames;
  const auto named = std::find(names.begin(), names.end(), columnName);
  if (named == names.end()) return DatabaseValue::emptyText();
  const auto column = static_cast<std::size_t>(named - names.begin());
  if (found->atEnd()) {
    // No current row: the column's declared kind still decides.
    return found->columnKinds[column] == ColumnKind::NotText ? DatabaseValue::notText() : DatabaseValue::emptyText();
  }
  return found->cells[found->currentRow * names.size() + column];
}

DatabaseValue 外部数据库::TakeColByName(RecordSetHandle recordSet, std::string_view columnName) {
  RecordSet* found = find(recordSet);
  if (found == nullptr || found->atEnd()) return ReadColByName(recordSet, columnName);
  const auto& names = found->columnNames;
  const auto named = std::find(names.begin(), names.end(), columnName);
  if (named == names.end()) return DatabaseValue::emptyText();
  DatabaseValue& cell =
      found->cells[found->currentRow * names.size() + static_cast<std::size_t>(named - names.begin())];
  DatabaseValue taken{cell.isText, std::move(cell.text)};
  cell.text.clear();
  return taken;
}

void 外部数据库::CloseTable(RecordSetHandle recordSet) {
  if (!connection_) return;
  auto& open = connection_->recordSets;
  if (recordSet == kNoRecordSet) {
    open.clear();
    return;
  }
  std::erase_if(open, [recordSet](const RecordSet& candidate) { return candidate.handle == recordSet; });
}

void 外部数据库::CloseDatabase() { connection_.reset(); }

std::size_t 外部数据库::openRecordSetCount() const { return connection_ ? connection_->recordSets.size() : 0; }

}  // namespace orlenta
