#pragma once
// UTF-8 to code points and back, for the table generator's few texts.

#include <string>

namespace orlenta::tools {

std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& text);

}  // namespace orlenta::tools
