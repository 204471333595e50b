#pragma once
// 纳甲: the stem and branch of each line, by the hexagram's own inner and
// outer trigram (never its palace's).

#include <array>

#include "model/hexagram.h"
#include "model/stem_branch.h"
#include "model/trigram.h"

namespace orlenta {

// The stem and branch of a trigram's line 1..3 as the inner (lower) or outer
// (upper) trigram.
StemBranch naJiaOfTrigramLine(const Trigram& trigram, bool outer, int line);

// The six lines' stems and branches, line 1 first.
std::array<StemBranch, 6> naJiaOf(const Hexagram& hexagram);

}  // namespace orlenta
