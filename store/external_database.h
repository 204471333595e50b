#pragma once
// 外部数据库: the connection object over an SQLite database file. One
// connection is current at a time; each record set holds the whole result of
// one read-only statement. Operations never fail loudly: an unknown record
// set, a missing column or a missing connection read as empty texts.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/database_value.h"

namespace orlenta {

using RecordSetHandle = std::uint64_t;
inline constexpr RecordSetHandle kNoRecordSet = 0;

// Why the last OpenTable gave no record set.
enum class QueryFailure {
  None,             // it gave one
  Refused,          // empty statement, no connection, 30 record sets open, or not one read-only statement
  StatementFailed,  // SQLite failed the statement for its own sake (syntax, a name the file
                    // lacks, a parameter or pattern over SQLite's limits)
  Unreadable,       // the file could not be read: locked past the busy timeout, damaged, an
                    // I/O error, or a journal that needs recovery (which a reader never does)
};

class 外部数据库 {
 public:
  // A connection holds at most this many open record sets.
  static constexpr std::size_t kMaxOpenRecordSets = 30;

  外部数据库();
  ~外部数据库();
  外部数据库(const 外部数据库&) = delete;
  外部数据库& operator=(const 外部数据库&) = delete;

  // How long a statement waits for another process's lock to go.
  static constexpr std::chrono::milliseconds kDefaultBusyTimeout{2000};

  // Opens the existing database file at path, read-only (never creates one,
  // never writes it, not even to roll back a journal left by a writer). The
  // file must be a sound SQLite database on which every required statement
  // compiles; that check runs once per version of the file (its identity,
  // size and modification time). On success the new connection replaces the
  // current one, whose record sets close with it; on failure the current
  // connection stays as it was. SQLite knows no user name, password or
  // prompt, and every connection is read-only: those arguments are accepted
  // and unused.
  bool OpenMdbDatabase(const std::string& path, const std::string& user = "", const std::string& password = "",
                       bool readOnly = false, bool noPrompt = false);

  // Statements the owner will run: a file on which one does not compile
  // (a missing table or column) fails the open.
  void requireStatements(std::vector<std::string> statements);

  // The page check of OpenMdbDatabase, made ahead on a thread of its own for
  // the file version it finds (none when the file is no regular file or
  // changed under the check). The program starts it before its window, and
  // the first open finds the pages of a large file already read.
  struct PageCheck;
  static std::future<PageCheck> checkPagesAhead(const std::string& path);
  // The next open of the version that `check` read takes its result instead
  // of reading the pages again; any other version is checked as always.
  void adoptPageCheck(std::future<PageCheck> check);

  // Applies to the current connection and to later ones.
  void setBusyTimeout(std::chrono::milliseconds timeout);

  // Runs one read-only statement on the current connection, each "?" bound to
  // the next parameter as a text, and keeps the whole result. kNoRecordSet when
  // the statement is empty, there is no connection, 30 record sets are open,
  // or the statement is rejected or fails.
  RecordSetHandle OpenTable(const std::string& statement, const std::vector<std::string>& parameters = {});
  // Why the last OpenTable gave kNoRecordSet; None after one that gave a record set.
  QueryFailure lastQueryFailure() const { return lastQueryFailure_; }

  void MoveFirst(RecordSetHandle recordSet);
  void MoveNext(RecordSetHandle recordSet);
  // True past the last row, for an empty result and for an unknown handle.
  bool IsEOF(RecordSetHandle recordSet) const;

  // The value of the first column whose name equals columnName byte for byte,
  // in the current row.
  DatabaseValue ReadColByName(RecordSetHandle recordSet, std::string_view columnName) const;
  // The same, moved out of the record set rather than copied, for a reader
  // that reads each value of a large result once: read again, that value of
  // that row is an empty text.
  DatabaseValue TakeColByName(RecordSetHandle recordSet, std::string_view columnName);

  // Closes one record set; kNoRecordSet closes every record set of the current
  // connection; an unknown handle is ignored.
  void CloseTable(RecordSetHandle recordSet = kNoRecordSet);

  // Closes every record set and the current connection; nothing without one.
  void CloseDatabase();

  bool isConnected() const { return connection_ != nullptr; }
  std::size_t openRecordSetCount() const;

  // A version of a file: which file it is and when it was last written.
  struct FileVersion {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    bool operator==(const FileVersion&) const = default;
  };
  // Nothing when the file cannot be examined.
  static std::optional<FileVersion> versionOf(const std::string& path);

  struct PageCheck {
    std::optional<FileVersion> version;
    bool passed = false;
  };

 private:
  struct RecordSet;
  struct Connection;

  RecordSetHandle refuse(QueryFailure failure);

  RecordSet* find(RecordSetHandle recordSet);
  const RecordSet* find(RecordSetHandle recordSet) const;

  std::unique_ptr<Connection> connection_;
  // Handles count up for the object's whole life, so a handle of a closed
  // connection is never found in a later one.
  RecordSetHandle lastHandle_ = kNoRecordSet;
  QueryFailure lastQueryFailure_ = QueryFailure::None;
  std::chrono::milliseconds busyTimeout_ = kDefaultBusyTimeout;
  std::vector<std::string> requiredStatements_;
  // The last file version that passed the check of OpenMdbDatabase.
  std::optional<FileVersion> checkedVersion_;
  // A page check made ahead, until an open takes it.
  std::future<PageCheck> pageCheckAhead_;
};

}  // namespace orlenta
