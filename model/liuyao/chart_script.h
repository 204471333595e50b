#pragma once
// The chart's own words in traditional characters: the six spirits and
// relations, 世/应, palaces and stages, the 节气 and the header's labels.
// Hexagram names come in both scripts from the database and are not
// converted here; any other character is kept.

#include <string>
#include <string_view>

namespace orlenta {

std::string traditionalChartText(std::string_view simplified);

}  // namespace orlenta
