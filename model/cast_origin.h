#pragma once
// How a cast from the casting window was made, for the journal to keep with
// it: the way ("三枚硬币", "自己掷的硬币", "蓍草", "梅花·时间", "梅花·数字")
// and, for a 梅花 cast, the lunar date and hour it was cast for
// ("癸卯年七月廿四 戌时").

#include <optional>
#include <string>

#include "model/casting.h"

namespace orlenta {

struct CastOrigin {
  std::string way;
  std::optional<std::string> lunarDate;
};

// The way's name as the casting window shows it.
std::string castingWayName(CastingMethod method);

}  // namespace orlenta
