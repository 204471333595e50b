#pragma once
// The characters of the hexagram names (卦象.名称) in the database's SQL source.

#include <set>
#include <string>

namespace orlenta::tools {

// Each character once (one code point), in code-point order.
std::set<std::u32string> charactersOfHexagramNames(const std::string& sql);

}  // namespace orlenta::tools
