/*
 * Classifies a declared SQL type by case-insensitive substring search: any text marker makes it
 * text, otherwise any non-text marker makes it not text, otherwise each stored value decides.
 */
#include "store/column_kind.h"

#include <array>
#include <string>
#include <string_view>

namespace orlenta {

namespace {

std::string upperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    // Only ASCII letters change, so the bytes of multibyte UTF-8 characters pass through
    // untouched.
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

// The text markers come first: BIGINT holds INT, VARCHAR holds no number word.
constexpr std::array<std::string_view, 7> kTextMarkers = {"TEXT",    "CHAR",    "CLOB",  "MEMO",
                                                          "NUMERIC", "DECIMAL", "BIGINT"};
constexpr std::array<std::string_view, 10> kNotTextMarkers = {"INT",  "REAL", "FLOA", "DOUB", "BIT",
                                                              "BOOL", "DATE", "TIME", "BLOB", "BINARY"};

}  // namespace

ColumnKind columnKindOfDeclaredType(const char* declaredType) {
  if (declaredType == nullptr) return ColumnKind::ByStoredValue;
  const std::string type = upperAscii(declaredType);
  // "VARCHAR(50)" matches CHAR and "BIGINT" matches BIGINT before INT is tried, so both read as
  // text; "INTEGER" meets only INT.
  for (std::string_view marker : kTextMarkers) {
    if (type.find(marker) != std::string::npos) return ColumnKind::Text;
  }
  for (std::string_view marker : kNotTextMarkers) {
    if (type.find(marker) != std::string::npos) return ColumnKind::NotText;
  }
  return ColumnKind::ByStoredValue;
}

}  // namespace orlenta
