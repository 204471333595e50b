#pragma once
// Casting by 梅花易数: a hexagram with exactly one moving line, from the
// lunar moment (时间起卦) or from two numbers and the hour (数字起卦), with
// the 先天 numbers of the trigrams (a remainder of 0 counts as 8, and as 6
// for the line). Read as 体 and 用: the 体 is the trigram without the
// moving line, the 用 the one with it.

#include <optional>
#include <string>

#include "model/hexagram.h"
#include "model/plum_blossom/lunar_moment.h"
#include "model/trigram.h"

namespace orlenta {

struct PlumCast {
  int upper = 0;       // 先天 number 1..8
  int lower = 0;       // 先天 number 1..8
  int movingLine = 0;  // 1..6, counted from the bottom
};

// Upper from (年 + 月 + 日) mod 8, lower from (年 + 月 + 日 + 时) mod 8,
// the moving line from (年 + 月 + 日 + 时) mod 6.
PlumCast castByTime(const LunarMoment& moment);

// The smallest and largest number 数字起卦 takes.
inline constexpr int kSmallestCastNumber = 1;
inline constexpr int kLargestCastNumber = 9999;

// Upper from the first number mod 8, lower from the second, the moving line
// from their sum plus the hour's 时数 (1..12) mod 6. Null for a number
// outside 1..9999 or an hour outside 1..12.
std::optional<PlumCast> castByNumbers(int first, int second, int hourBranch);

// The cast's hexagram: its trigrams, the one moving line; null for a cast
// that no casting rule gives.
std::optional<Hexagram> castHexagram(const PlumCast& cast);

// The cast's six digits, bottom line first: the moving line 9 or 6, the
// others 7 or 8 ("887797" for 天山遁 with its fifth line moving); empty
// for a cast that no casting rule gives.
std::string castDigits(const PlumCast& cast);

enum class TiYongRelation { UseGeneratesBody, BodyGeneratesUse, UseOvercomesBody, BodyOvercomesUse, Harmony };

struct PlumReading {
  Trigram body;  // 体
  Trigram use;   // 用
  TiYongRelation relation = TiYongRelation::Harmony;
  Trigram nuclearUpper;  // 互卦: lines 3-5
  Trigram nuclearLower;  // 互卦: lines 2-4
  Trigram changedUpper;  // 变卦
  Trigram changedLower;
};

// Null for a cast that no casting rule gives (a number or line out of range).
std::optional<PlumReading> plumReading(const PlumCast& cast);

// 用生体, 体生用, 用克体, 体克用, 比和.
std::string relationName(TiYongRelation relation);

}  // namespace orlenta
