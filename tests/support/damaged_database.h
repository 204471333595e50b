#pragma once
// Databases that cannot be read the way the program needs: cut short, a bare
// header, foreign tables, a missing column, a journal left by a writer that
// was killed, and a lock held by another writer.

#include <sqlite3.h>

#include <string>

namespace orlenta::test {

// Each writes the damaged file at `target` from the sound database `source`,
// and replaces whatever was at `target` by a new file (an open connection to
// the old file keeps reading the old one).
void writeTruncatedToHalf(const std::string& source, const std::string& target);
void writeBareHeader(const std::string& source, const std::string& target);
void writeWithoutHexagramTable(const std::string& target);
void writeWithoutColumn(const std::string& target, const std::string& column);

// Puts a hot journal beside `target`: the database file holds half-written
// pages of an unfinished change, the journal the pages as they were. Only a
// writer may roll it back, which rewrites the file. `source` is left as it was.
void writeWithHotJournal(const std::string& source, const std::string& target);

// A writer in another connection holding the exclusive lock on a file, inside
// an unfinished change, until it is destroyed (the change is then rolled back).
class ExclusiveLock {
 public:
  explicit ExclusiveLock(const std::string& path);
  ~ExclusiveLock();
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;

  // Ends the change early; the destructor then does nothing more.
  void release();

 private:
  sqlite3* db_ = nullptr;
};

}  // namespace orlenta::test
