#pragma once
// Numbers as the texts write them: 第二十四卦, 第五章.

#include <string>

namespace orlenta {

// "一" .. "九十九" for 1..99; the digits beyond that.
std::string chineseNumber(int number);

}  // namespace orlenta
