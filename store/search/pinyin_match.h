#pragma once
// Finding a hexagram name by its Mandarin reading typed in Latin letters.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orlenta {

// The readings without tones of one character of the hexagram names ("屯":
// "zhun", "tun"), ü written as v, the usual reading in the names first; empty
// for a character outside the names.
const std::vector<std::string>& readingsOf(std::string_view character);

// The letters of a text typed as pinyin: ASCII or full-width Latin letters in
// any case, blanks (also the ideographic space) and apostrophes ignored, ü
// taken as v. Lowercase ASCII; nothing when the text holds anything else or
// fewer than two letters (one letter would stand for too many names).
std::optional<std::string> pinyinLettersOf(std::string_view text);

// Whether the letters spell a run of consecutive characters of the name, each
// character given by one of its readings in full or by its beginning (its
// initial, say): "qian", "qianweitian", "qwt", "qianwt", "shuileiz". u and v
// stand for each other ("lu" and "lv" both spell 履).
bool pinyinMatchesName(std::string_view letters, std::string_view name);

// How the letters spell the name: with the usual reading of each character
// ("dun" for 天山遁 is the usual reading, "xun" spells only 巽 that way), with
// another reading of some character ("tun" for 水雷屯), or not at all. The
// look-up lists the first kind before the second.
enum class PinyinMatch { None, UsualReadings, OtherReadings };
PinyinMatch pinyinMatchOf(std::string_view letters, std::string_view name);

}  // namespace orlenta
