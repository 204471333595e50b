#pragma once
// The code number that a match-list item carries: the hexagram's 编码 read as
// a decimal number, so that "000111" gives 111.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/number_and_cast.h"

namespace orlenta {

// Reads the text like a decimal floating-point number (leading white space,
// optional sign, digits with an optional point and fraction, optional exponent;
// reading stops at the first character that does not fit; no digits give 0),
// after full-width forms became ASCII (fullWidthToAscii). Hexadecimal, "inf" and "nan" are not
// numbers here. The value is truncated toward zero to a 64-bit integer
// (saturated at its limits) and its low 32 bits are returned.
std::int32_t codeNumberFromText(std::string_view code);

}  // namespace orlenta
