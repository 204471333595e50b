#pragma once
// A value read from a record set. Only one kind matters to the program:
// whether the value is a text. Numbers, yes/no values, dates and bytes are
// "not a text"; their contents are never needed.

#include <string>

namespace orlenta {

struct DatabaseValue {
  bool isText = true;  // false: a number, date, yes/no value or bytes
  std::string text;    // the whole text; empty for NULL, a missing row or column

  static DatabaseValue emptyText() { return {}; }
  static DatabaseValue notText() { return {false, {}}; }
};

}  // namespace orlenta
