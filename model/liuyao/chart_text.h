#pragma once
// A chart line as one row of plain text, its fields left out where empty:
// "白虎 官鬼己卯木 世 ○ → 官鬼戊寅木", "螣蛇 父母丙午火 兄弟己丑土 × → 兄弟戊辰土"
// (六神, 伏神, the line, 世/应, ○ old yang or × old yin, → the changed line).

#include <string>

#include "model/liuyao/chart.h"

namespace orlenta {

// "官鬼己卯木".
std::string dressedLineText(const DressedLine& line);

std::string chartRowText(const ChartLine& line);

}  // namespace orlenta
