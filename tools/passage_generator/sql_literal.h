#pragma once
// A text as an SQL string literal, for the SQL files the generators write.

#include <string>

namespace orlenta::texts {

// The text between single quotes, each quote inside doubled.
inline std::string quoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) {
    out.push_back(c);
    if (c == '\'') out.push_back('\'');
  }
  return out + "'";
}

}  // namespace orlenta::texts
