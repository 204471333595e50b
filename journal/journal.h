#pragma once
// The journal of readings: an SQLite file in the user's data directory,
// opened read-write in WAL mode (a crash loses no committed reading), with a
// busy timeout so that two programs writing at once both get their turn, and
// its schema version in PRAGMA user_version.
//
// A journal that cannot be used (a damaged file, one locked by another
// program past the timeout, a read-only file or directory, a file from a
// later release) never fails loudly: the journal then keeps its readings in
// memory for the session, starting from the file's readings when the file can
// still be read, and problem() says what went wrong. The file itself is then
// left exactly as it was.

#include <cstdint>
#include <string>
#include <vector>

#include "journal/reading.h"

struct sqlite3;

namespace orlenta {

enum class JournalProblem {
  None,
  Damaged,       // not an SQLite database, or a damaged one
  Locked,        // another program held it past the busy timeout
  CannotWrite,   // read-only file or directory, no such directory, disk full
  NewerVersion,  // written by a later release of the program
};

class Journal {
 public:
  static constexpr int kSchemaVersion = 1;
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
  // at most (all when negative), after skipping `offset`.
  std::vector<Reading> list(const std::string& filter = {}, int limit = -1, int offset = 0);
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
  sqlite3* db_ = nullptr;
  JournalProblem problem_ = JournalProblem::None;
};

}  // namespace orlenta
