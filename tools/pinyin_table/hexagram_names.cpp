/*
 * Scans SQL text for 卦象 INSERT rows and collects each code point of their name column as a
 * one-character string; the set removes duplicates and orders them by code point.
 */
#include "tools/pinyin_table/hexagram_names.h"

#include <regex>

#include "text/utf8.h"

namespace orlenta::tools {

std::set<std::u32string> charactersOfHexagramNames(const std::string& sql) {
  // The rows read: INSERT INTO [卦象] VALUES (<id>, '<名称>', ...
  static const std::regex kRow(R"(INSERT INTO \[卦象\] VALUES \(\s*[0-9]+\s*,\s*'([^']*)')");
  std::set<std::u32string> characters;
  for (auto row = std::sregex_iterator(sql.begin(), sql.end(), kRow); row != std::sregex_iterator(); ++row) {
    for (const char32_t character : codePointsOf((*row)[1].str())) {
      characters.insert(std::u32string(1, character));
    }
  }
  return characters;
}

}  // namespace orlenta::tools
