#pragma once
// UTF-8 to GBK (code page 936), for files that Windows-era programs read.

#include <optional>
#include <string>
#include <string_view>

namespace orlenta {

// The GBK bytes of a UTF-8 text; nothing when the text is not valid UTF-8 or
// holds a character that GBK lacks.
std::optional<std::string> utf8ToGbk(std::string_view utf8);

}  // namespace orlenta
