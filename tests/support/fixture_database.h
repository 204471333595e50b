#pragma once
// Small database files made by the tests themselves, each in a fresh
// temporary directory that disappears with the test, and a type-error sink
// that only counts.

#include <string>
#include <string_view>

#include "store/type_error_sink.h"
#include "tests/support/temporary_directory.h"

namespace orlenta::test {

// Creates the database file at path and runs sql in it; false (with a test
// failure added) when SQLite refuses.
bool makeDatabase(const std::string& path, std::string_view sql);

// The table of the hexagram texts with the declared types the program expects.
// column and type give one column another declared type.
std::string hexagramTableSql(std::string_view column = "", std::string_view type = "");

// One row of that table; the line texts are named by position: "L1" for 初爻.
std::string hexagramRowSql(int id, std::string_view name, std::string_view code, std::string_view suffix = "");

class RecordingTypeErrorSink : public TypeErrorSink {
 public:
  void reportTypeError() override { ++reports; }
  int reports = 0;
};

}  // namespace orlenta::test
