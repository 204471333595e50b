/*
 * Writes 1..99 in Chinese numerals and falls back to decimal digits outside that range.
 */
#include "model/chinese_number.h"

#include <array>
#include <string_view>

namespace orlenta {

std::string chineseNumber(int number) {
  static constexpr std::array<std::string_view, 10> kDigits = {"",   "一", "二", "三", "四",
                                                               "五", "六", "七", "八", "九"};
  if (number < 1 || number > 99) return std::to_string(number);
  const int tens = number / 10;
  const int units = number % 10;
  std::string text;
  // Example: 24 gives "二", "十", "四"; 14 writes no tens digit and reads "十四"; for 20, the empty
  // units entry leaves "二十".
  if (tens > 1) text += kDigits[static_cast<std::size_t>(tens)];
  if (tens > 0) text += "十";
  text += kDigits[static_cast<std::size_t>(units)];
  return text;
}

}  // namespace orlenta
