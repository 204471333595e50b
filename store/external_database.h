#pragma once
// 外部数据库: the connection object over an SQLite database file. One
// connection is current at a time; each record set holds the whole result of
// one read-only statement. Operations never fail loudly: an unknown record
// set, a missing column or a missing connection read as empty texts.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "store/database_value.h"
#include "store/store_state.h"

namespace orlenta {

class 外部数据库 {
 public:
  // A connection holds at most this many open record sets.
  static constexpr std::size_t kMaxOpenRecordSets = 30;

  外部数据库();
  ~外部数据库();
  外部数据库(const 外部数据库&) = delete;
  外部数据库& operator=(const 外部数据库&) = delete;

  // Opens the existing database file at path (never creates one). On success
  // the new connection replaces the current one, whose record sets close with
  // it; on failure the current connection stays as it was. SQLite knows no
  // user name, password or prompt: those arguments are accepted and unused.
  bool OpenMdbDatabase(const std::string& path, const std::string& user = "",
                       const std::string& password = "", bool readOnly = false,
                       bool noPrompt = false);

  // Runs one read-only statement on the current connection, each "?" bound to
  // the next parameter as a text, and keeps the whole result. kNoRecordSet when
  // the statement is empty, there is no connection, 30 record sets are open,
  // or the statement is rejected or fails.
  RecordSetHandle OpenTable(const std::string& statement,
                            const std::vector<std::string>& parameters = {});

  void MoveFirst(RecordSetHandle recordSet);
  void MoveNext(RecordSetHandle recordSet);
  // True past the last row, for an empty result and for an unknown handle.
  bool IsEOF(RecordSetHandle recordSet) const;

  // The value of the first column whose name equals columnName byte for byte,
  // in the current row.
  DatabaseValue ReadColByName(RecordSetHandle recordSet, std::string_view columnName) const;

  // Closes one record set; kNoRecordSet closes every record set of the current
  // connection; an unknown handle is ignored.
  void CloseTable(RecordSetHandle recordSet = kNoRecordSet);

  // Closes every record set and the current connection; nothing without one.
  void CloseDatabase();

  bool isConnected() const { return connection_ != nullptr; }
  std::size_t openRecordSetCount() const;

 private:
  struct RecordSet;
  struct Connection;

  RecordSet* find(RecordSetHandle recordSet);
  const RecordSet* find(RecordSetHandle recordSet) const;

  std::unique_ptr<Connection> connection_;
  // Handles count up for the object's whole life, so a handle of a closed
  // connection is never found in a later one.
  RecordSetHandle lastHandle_ = kNoRecordSet;
};

}  // namespace orlenta
