/*
 * Reads hexagram names and the passages of the texts from the SQLite file; a read not answered
 * from the cache opens its own read-only connection with a two-second busy timeout. The reads by
 * hexagram, by book and by seq go through openWithPassages, which classes the file as unreadable,
 * without passages, or readable, then through readPassages, which fetches rows in seq order. The
 * names list and each hexagram's found passages are cached in kept_, tied to the file's version:
 * keptForNow empties the cache when the version changed or cannot be had, and stillVersion lets a
 * result in only when the file did not change during the read.
 */
#include "store/texts/passage_store.h"

#include <sqlite3.h>

#include <array>

#include "sqlite/connection.h"

namespace orlenta {

namespace {

constexpr int kBusyTimeoutMs = 2000;

using sqlite::Connection;
using sqlite::Statement;

Connection openReadOnly(const std::string& path) { return sqlite::openReadOnly(path, kBusyTimeoutMs); }

// Whether the database has the table; nullopt when the schema cannot be read.
std::optional<bool> hasTable(sqlite3* db, const char* table) {
  Statement statement(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
  if (!statement.ok()) return std::nullopt;
  statement.bind(1, table);
  // A row means the table exists and DONE means it does not; any other code, such as a file still
  // busy past the timeout, is the unreadable case.
  const int rc = statement.step();
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return std::nullopt;
}

// The seven columns go to passageFromRow in this order; the trailing space lets the where clause
// follow.
constexpr const char* kPassageColumns =
    "SELECT seq, hexagram, kind, book, position, traditional, simplified FROM passages ";

Passage passageAt(const Statement& statement) {
  std::array<std::string, 7> columns;
  for (std::size_t i = 0; i < columns.size(); ++i) columns[i] = statement.text(static_cast<int>(i));
  return passageFromRow(std::move(columns));
}

// Runs a passages query with one bound value; false when it failed to read.
template <class Bind>
bool readPassages(sqlite3* db, const std::string& where, Bind bind, std::vector<Passage>& out) {
  Statement statement(db, std::string(kPassageColumns) + where + " ORDER BY seq");
  if (!statement.ok()) return false;
  bind(statement);
  int rc;
  while ((rc = statement.step()) == SQLITE_ROW) out.push_back(passageAt(statement));
  // A step that fails after some rows gives false with those rows already in out, so callers clear
  // or drop them.
  return rc == SQLITE_DONE;
}

// Opens the database and checks for the table passages.
struct Opened {
  Connection db;
  PassageReadStatus status = PassageReadStatus::Found;
};

// The connection stays open for the caller's reads; status is Unreadable when the open or the
// schema check fails, NoPassages when the table is absent, else Found.
Opened openWithPassages(const std::string& path) {
  Opened opened{openReadOnly(path)};
  if (!opened.db) {
    opened.status = PassageReadStatus::Unreadable;
    return opened;
  }
  const std::optional<bool> present = hasTable(opened.db.get(), "passages");
  if (!present) opened.status = PassageReadStatus::Unreadable;
  else if (!*present) opened.status = PassageReadStatus::NoPassages;
  return opened;
}

std::optional<HexagramName> readName(sqlite3* db, const char* where, auto bind) {
  // The first statement lives in its own block so it is finished before the traditional_names
  // statements are prepared.
  HexagramName name;
  {
    Statement statement(db, std::string("SELECT id, 编码, 名称 FROM [卦象] WHERE ") + where);
    if (!statement.ok()) return std::nullopt;
    bind(statement);
    if (statement.step() != SQLITE_ROW) return std::nullopt;
    name = {statement.integer32(0), statement.text(1), statement.text(2), {}};
  }
  // The simplified name stands in for the traditional one unless traditional_names has a row for
  // this hexagram.
  name.traditional = name.simplified;
  if (hasTable(db, "traditional_names").value_or(false)) {
    Statement traditional(db, "SELECT name FROM traditional_names WHERE hexagram = ?");
    if (traditional.ok()) {
      traditional.bind(1, name.hexagram);
      if (traditional.step() == SQLITE_ROW) name.traditional = traditional.text(0);
    }
  }
  return name;
}

}  // namespace

const std::vector<std::string>& PassageStore::bookNames() {
  static const std::vector<std::string> names = {"系辞上", "系辞下", "说卦", "序卦", "杂卦"};
  return names;
}

PassageStore::PassageStore(std::string databasePath) : databasePath_(std::move(databasePath)) {}

// A version that cannot be had, or differs from the kept one, empties the cache, so a file without
// a version caches nothing.
PassageStore::Kept& PassageStore::keptForNow() const {
  const std::optional<外部数据库::FileVersion> now = 外部数据库::versionOf(databasePath_);
  if (!now || now != kept_.version) kept_ = Kept{now, {}, {}};
  return kept_;
}

// A read that raced a change of the file is still returned, but this keeps it out of the cache.
bool PassageStore::stillVersion(const std::optional<外部数据库::FileVersion>& version) const {
  return version && 外部数据库::versionOf(databasePath_) == version;
}

std::vector<HexagramName> PassageStore::hexagramNames() const {
  Kept& kept = keptForNow();
  // An empty list counts as not kept, so a file with no names is read again on every call.
  if (!kept.names.empty()) return kept.names;
  std::vector<HexagramName> names;
  const Connection db = openReadOnly(databasePath_);
  if (!db) return names;
  const bool withTraditional = hasTable(db.get(), "traditional_names").value_or(false);
  const std::string sql = withTraditional ? "SELECT g.id, g.编码, g.名称, t.name FROM [卦象] g "
                                            "LEFT JOIN traditional_names t ON t.hexagram = g.id ORDER BY g.id"
                                          : "SELECT id, 编码, 名称, NULL FROM [卦象] ORDER BY id";
  Statement statement(db.get(), sql);
  if (!statement.ok()) return names;
  while (statement.step() == SQLITE_ROW) {
    HexagramName name{statement.integer32(0), statement.text(1), statement.text(2), statement.text(3)};
    // An empty traditional name falls back to the simplified one, as readName does.
    if (name.traditional.empty()) name.traditional = name.simplified;
    names.push_back(std::move(name));
  }
  if (stillVersion(kept.version)) kept.names = names;
  return names;
}

// Uncached: each call opens the file and reads the name anew.
std::optional<HexagramName> PassageStore::hexagramOfCode(const std::string& code) const {
  const Connection db = openReadOnly(databasePath_);
  if (!db) return std::nullopt;
  return readName(db.get(), "编码 = ?", [&code](Statement& s) { s.bind(1, code); });
}

HexagramPassages PassageStore::hexagram(int number) const {
  Kept& kept = keptForNow();
  if (const auto found = kept.hexagrams.find(number); found != kept.hexagrams.end()) return found->second;
  HexagramPassages result;
  Opened opened = openWithPassages(databasePath_);
  if (opened.status == PassageReadStatus::Unreadable) {
    result.status = opened.status;
    return result;
  }
  // The name is read even when the file has no passages, so a NoPassages result still carries it.
  if (auto name = readName(opened.db.get(), "id = ?", [number](Statement& s) { s.bind(1, number); }))
    result.name = std::move(*name);
  if (opened.status == PassageReadStatus::NoPassages) {
    result.status = opened.status;
    return result;
  }
  if (!readPassages(
          opened.db.get(), "WHERE hexagram = ?", [number](Statement& s) { s.bind(1, number); }, result.passages)) {
    result.status = PassageReadStatus::Unreadable;
    result.passages.clear();
    return result;
  }
  // Only Found results are kept; e.g. a number with no passages gives NotFound and is read again
  // next time.
  result.status = result.passages.empty() ? PassageReadStatus::NotFound : PassageReadStatus::Found;
  if (result.status == PassageReadStatus::Found && stillVersion(kept.version)) kept.hexagrams[number] = result;
  return result;
}

BookPassages PassageStore::book(const std::string& bookName) const {
  BookPassages result;
  Opened opened = openWithPassages(databasePath_);
  result.status = opened.status;
  if (opened.status != PassageReadStatus::Found) return result;
  // Book paragraphs are the passages without a hexagram; book and seq reads are never cached.
  if (!readPassages(
          opened.db.get(), "WHERE hexagram IS NULL AND book = ?", [&bookName](Statement& s) { s.bind(1, bookName); },
          result.paragraphs)) {
    result.status = PassageReadStatus::Unreadable;
    result.paragraphs.clear();
    return result;
  }
  result.status = result.paragraphs.empty() ? PassageReadStatus::NotFound : PassageReadStatus::Found;
  return result;
}

PassageLookup PassageStore::passage(int seq) const {
  PassageLookup result;
  Opened opened = openWithPassages(databasePath_);
  result.status = opened.status;
  if (opened.status != PassageReadStatus::Found) return result;
  std::vector<Passage> found;
  if (!readPassages(
          opened.db.get(), "WHERE seq = ?", [seq](Statement& s) { s.bind(1, seq); }, found)) {
    result.status = PassageReadStatus::Unreadable;
    return result;
  }
  if (found.empty()) {
    result.status = PassageReadStatus::NotFound;
    return result;
  }
  // seq picks one passage; only the first row is used.
  result.passage = std::move(found.front());
  return result;
}

}  // namespace orlenta
