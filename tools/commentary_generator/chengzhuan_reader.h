#pragma once
// 程頤《伊川易傳》, one 卷 at a time, in 王弼's arrangement: each hexagram
// opens with its mark ䷀(乾下/乾上); a line with no indentation is the
// classic's text, the indented lines after it are the commentary on it. The
// indented block before a hexagram's first text quotes and explains the 序卦
// sentence that leads to it.
#include "tools/commentary_generator/editorial_tables.h"

#include <string>
#include <string_view>
#include <vector>

namespace orlenta::commentary {

struct CommentedUnit {
  std::u32string classic;  // normalised; empty for the 序卦 commentary
  std::u32string note;     // normalised, 白文
  std::string place;
};

struct ChengzhuanHexagram {
  std::vector<CommentedUnit> units;
  std::string place;
};

// Throws std::runtime_error naming the place on a text without commentary or
// a commentary outside a hexagram.
std::vector<ChengzhuanHexagram> readChengzhuanVolume(std::string_view utf8, const std::string& volume,
                                                     const EditorialTables& tables);

}  // namespace orlenta::commentary
