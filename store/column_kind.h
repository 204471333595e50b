#pragma once
// Whether a result column reads as a text, judged by its declared SQL type
// the way an ODBC driver reports Access columns.

namespace orlenta {

enum class ColumnKind {
  Text,           // character data, and NUMERIC/DECIMAL/BIGINT fetched as characters
  NotText,        // numbers, yes/no values, dates and times, bytes
  ByStoredValue,  // no (known) declared type: each value's storage class decides
};

// declaredType as SQLite reports it (may be null for expressions).
ColumnKind columnKindOfDeclaredType(const char* declaredType);

}  // namespace orlenta
