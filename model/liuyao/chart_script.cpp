/*
 * Converts the chart's simplified wording to traditional characters. It scans the UTF-8 text and
 * replaces each table entry found at the current position.
 */
#include "model/liuyao/chart_script.h"

#include <array>
#include <utility>

namespace orlenta {

namespace {

// Every simplified character the chart's own words use, with its traditional form.
constexpr std::array<std::pair<std::string_view, std::string_view>, 23> kCharacters = {{
    {"龙", "龍"}, {"陈", "陳"}, {"孙", "孫"}, {"财", "財"}, {"应", "應"}, {"宫", "宮"}, {"游", "遊"}, {"归", "歸"},
    {"惊", "驚"}, {"蛰", "蟄"}, {"谷", "穀"}, {"满", "滿"}, {"种", "種"}, {"处", "處"}, {"节", "節"}, {"时", "時"},
    {"历", "曆"}, {"农", "農"}, {"变", "變"}, {"腊", "臘"}, {"闰", "閏"}, {"亲", "親"}, {"气", "氣"},
}};

}  // namespace

std::string traditionalChartText(std::string_view simplified) {
  std::string out;
  out.reserve(simplified.size());
  for (std::size_t at = 0; at < simplified.size();) {
    bool replaced = false;
    for (const auto& [from, to] : kCharacters) {
      // substr clamps at the end of the text, so a partial match near the end simply fails.
      if (simplified.substr(at, from.size()) == from) {
        out += to;
        at += from.size();
        replaced = true;
        break;
      }
    }
    // Unmatched bytes are copied one at a time, so text outside the table passes through
    // unchanged.
    if (!replaced) out += simplified[at++];
  }
  return out;
}

}  // namespace orlenta
