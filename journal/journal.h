#pragma once
// The journal of readings: an SQLite file in the user's data directory,
// opened read-write in WAL mode (a crash loses no committed reading), with a
// busy timeout so that two programs writing at once both get their turn, and
// its schema version in PRAGMA user_version.
//
// A file is taken for a journal by its exact schema (its tables and their
// columns, at a version this program knows), read before anything is written
// to it, its journal mode included. A journal of an earlier version is
// brought to the current one in one transaction, keeping every reading.
//
// A journal that cannot be used (a damaged file or another program's, one
// locked by another program past the timeout, a read-only file or directory,
// a file from a later release, a name that is no regular file) never fails
// loudly: the journal then keeps its readings in memory for the session,
// starting from the file's readings when the file can still be read (a later
// release's journal is shown read-only), and problem() says what went wrong.
// The file itself is then left exactly as it was.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "journal/reading.h"
#include "sqlite/connection.h"

namespace orlenta {

enum class JournalProblem {
  None,
  Damaged,       // not an SQLite database, a damaged one, or not a journal
  Locked,        // another program held it past the busy timeout
  CannotWrite,   // read-only file or directory, no such directory, disk full, not a regular file
  NewerVersion,  // written by a later release of the program
};

class Journal {
 public:
  // 1: the readings; 2: with the way of casting and the lunar date.
  static constexpr int kSchemaVersion = 2;
  static constexpr int kBusyTimeoutMs = 2000;

  // Opens the file, creating it (never its directory) when it is missing.
  explicit Journal(std::string path);
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  const std::string& path() const { return path_; }
  // What made the journal keep its readings in memory; None while it writes the file.
  JournalProblem problem() const { return problem_; }
  bool keptInMemory() const { return problem_ != JournalProblem::None; }

  // Adds the reading (its id is ignored) and returns the new id.
  std::int64_t add(const Reading& reading);
  // Newest first (by time, then by the order they were added). A filter keeps
  // the readings whose question, names or digits contain it. `limit` readings
  // at most (all when negative), those listed below `after` when given: a
  // page read after readings were added elsewhere neither repeats nor skips one.
  std::vector<Reading> list(const std::string& filter = {}, int limit = -1,
                            const std::optional<ReadingKey>& after = std::nullopt);
  // False when there is no such reading.
  bool remove(std::int64_t id);
  bool setNote(std::int64_t id, const std::string& note);

 private:
  bool openFile();
  void keepInMemory(JournalProblem problem);
  // Runs a statement on the file; one the file refuses runs again in memory.
  template <class Change>
  auto run(Change change) -> decltype(change());

  std::string path_;
  sqlite::Connection db_;
  JournalProblem problem_ = JournalProblem::None;
};

}  // namespace orlenta
