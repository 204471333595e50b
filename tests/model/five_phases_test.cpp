// The five phases: their names and the generating and overcoming cycles.

#include <gtest/gtest.h>

#include "model/five_phases.h"

namespace orlenta {
namespace {

TEST(FivePhases, PhasesGenerateAndOvercomeInTheClassicCycles) {
  const Phase cycle[] = {Phase::Wood, Phase::Fire, Phase::Earth, Phase::Metal, Phase::Water};
  // All 25 ordered pairs are checked, so each phase generates only the next phase in the cycle and
  // overcomes only the one two ahead, wrapping round: Water (4) generates Wood (0) and overcomes
  // Fire, since (4 + 2) % 5 = 1.
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      EXPECT_EQ(generates(cycle[i], cycle[j]), j == (i + 1) % 5) << i << " " << j;
      EXPECT_EQ(overcomes(cycle[i], cycle[j]), j == (i + 2) % 5) << i << " " << j;
    }
  }
}

TEST(FivePhases, Names) {
  EXPECT_EQ(phaseName(Phase::Wood), "木");
  EXPECT_EQ(phaseName(Phase::Fire), "火");
  EXPECT_EQ(phaseName(Phase::Earth), "土");
  EXPECT_EQ(phaseName(Phase::Metal), "金");
  EXPECT_EQ(phaseName(Phase::Water), "水");
}

}  // namespace
}  // namespace orlenta
