#pragma once
// The whole text of the 周易 (table passages) and the traditional names
// (table traditional_names) of 六十四.mdb, read for the 经传 reader and the
// features built on it. The store opens its own read-only connection for each
// read and closes it again: the connection object 外部数据库1 and what it has
// current are never touched. A database without these tables is not an
// error: the reads then report that it has no passages. The names and each
// hexagram's passages, once read in full, are kept for as long as the file
// stays the same version (the reader opens and turns pages without reading
// them again); a changed file is read anew.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "store/search/passage_index.h"  // Passage: one row of the table passages

namespace orlenta {

enum class PassageReadStatus {
  Found,
  NotFound,    // the database has the tables but not what was asked for
  NoPassages,  // the database has no table passages (an older or foreign file)
  Unreadable,  // missing, not a regular file, damaged or locked
};

struct HexagramName {
  int hexagram = 0;
  std::string code;         // 编码 of 卦象
  std::string simplified;   // 名称 of 卦象
  std::string traditional;  // from traditional_names; the simplified name when the table is missing
};

struct HexagramPassages {
  PassageReadStatus status = PassageReadStatus::NotFound;
  HexagramName name;              // filled whenever 卦象 has the hexagram
  std::vector<Passage> passages;  // in reading order
};

struct BookPassages {
  PassageReadStatus status = PassageReadStatus::NotFound;
  std::vector<Passage> paragraphs;
};

struct PassageLookup {
  PassageReadStatus status = PassageReadStatus::NotFound;
  Passage passage;
};

class PassageStore {
 public:
  // The five books in their order, by their names in the table.
  static const std::vector<std::string>& bookNames();

  explicit PassageStore(std::string databasePath);

  const std::string& databasePath() const { return databasePath_; }

  // Every hexagram of the table 卦象 in King Wen order, with both names;
  // empty when the database cannot be read.
  std::vector<HexagramName> hexagramNames() const;
  // The hexagram whose 编码 is code ("111111" …), from the table 卦象.
  std::optional<HexagramName> hexagramOfCode(const std::string& code) const;
  // Every passage of hexagram 1..64, with its names.
  HexagramPassages hexagram(int number) const;
  // The paragraphs of one of bookNames().
  BookPassages book(const std::string& bookName) const;
  // One passage by its seq.
  PassageLookup passage(int seq) const;

 private:
  // What was read in full from one version of the file.
  struct Kept {
    std::optional<外部数据库::FileVersion> version;
    std::vector<HexagramName> names;            // empty: not kept
    std::map<int, HexagramPassages> hexagrams;  // by number, only those Found
  };
  // The kept reads, emptied first when the file is no longer the version they came from.
  Kept& keptForNow() const;
  // Keeps a read when the file is still the version it was read from.
  bool stillVersion(const std::optional<外部数据库::FileVersion>& version) const;

  std::string databasePath_;
  mutable Kept kept_;
};

}  // namespace orlenta
