#pragma once
// A small database with the tables that the look-ups after the name search
// read: five hexagrams, their traditional names, and a few passages of
// the texts in both scripts (lines, a 小象, 用九, 文言, a book's paragraph).

#include <string>

namespace orlenta::test {

// 卦象 rows 1 乾为天, 2 坤为地, 25 天雷无妄, 31 泽山咸, 63 水火既济.
std::string fiveHexagramsSql();
// traditional_names for those five.
std::string traditionalNamesSql();
// passages seq 1..10 (seq 9 belongs to a hexagram 99 that 卦象 lacks).
std::string passagesSql();
// The table notes: 本义 and 程传 on 乾 初九 (seq 2), 本义 on the 系辞上
// paragraph (seq 10), one on a passage the table lacks (seq 77).
std::string notesSql();

}  // namespace orlenta::test
