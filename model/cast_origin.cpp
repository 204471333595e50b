/*
 * Gives the name the casting window shows for each casting method; a value outside the five cases
 * gives an empty name.
 */
#include "model/cast_origin.h"

namespace orlenta {

std::string castingWayName(CastingMethod method) {
  switch (method) {
    case CastingMethod::ThreeCoins: return "三枚硬币";
    case CastingMethod::HeadsEntered: return "自己掷的硬币";
    case CastingMethod::Yarrow: return "蓍草";
    case CastingMethod::PlumTime: return "梅花·时间";
    case CastingMethod::PlumNumbers: return "梅花·数字";
  }
  return {};
}

}  // namespace orlenta
