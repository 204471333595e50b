#pragma once
// 六亲: how a line's phase stands to its palace's phase.

#include <string>

#include "model/five_phases.h"

namespace orlenta {

enum class Relation { Siblings, Parents, Offspring, Officials, Wealth };

// Same 兄弟; produces the palace 父母; the palace produces 子孙; overcomes
// the palace 官鬼; the palace overcomes 妻财.
Relation relationOf(Phase palace, Phase line);

// "兄弟", "父母", "子孙", "官鬼", "妻财".
std::string relationName(Relation relation);

}  // namespace orlenta
