#pragma once
// The five phases (五行) and how two of them stand to each other: each
// generates the next in 木 火 土 金 水 and overcomes the one after that.

#include <string>

namespace orlenta {

enum class Phase { Metal, Wood, Water, Fire, Earth };

// "金", "木", "水", "火", "土".
std::string phaseName(Phase phase);

// 木生火, 火生土, 土生金, 金生水, 水生木.
bool generates(Phase from, Phase to);
// 木克土, 土克水, 水克火, 火克金, 金克木.
bool overcomes(Phase from, Phase to);

}  // namespace orlenta
