// The stems, branches and the sixty pairs.

#include <gtest/gtest.h>

#include "model/stem_branch.h"

namespace orlenta {
namespace {

// Pairs wrap modulo 60 in both directions: 60 gives 甲子 again and −1 gives 癸亥. Index 10 pairs stem
// 0 with branch 10, giving 甲戌.
TEST(StemBranch, TheSixtyPairsRunInOrderAndBack) {
  EXPECT_EQ(stemBranchName(sexagenaryPair(0)), "甲子");
  EXPECT_EQ(stemBranchName(sexagenaryPair(1)), "乙丑");
  EXPECT_EQ(stemBranchName(sexagenaryPair(10)), "甲戌");
  EXPECT_EQ(stemBranchName(sexagenaryPair(59)), "癸亥");
  EXPECT_EQ(stemBranchName(sexagenaryPair(60)), "甲子");
  EXPECT_EQ(stemBranchName(sexagenaryPair(-1)), "癸亥");
  // sexagenaryIndex must invert sexagenaryPair over the full cycle.
  for (int n = 0; n < 60; ++n) EXPECT_EQ(sexagenaryIndex(sexagenaryPair(n)), n);
}

TEST(StemBranch, BranchPhases) {
  // Phases are listed by branch index, starting from 子 at 0.
  const char* phases[] = {"水", "土", "木", "木", "土", "火", "火", "土", "金", "金", "土", "水"};
  for (int branch = 0; branch < 12; ++branch)
    EXPECT_EQ(phaseName(branchPhase(branch)), phases[branch]) << branchName(branch);
}

}  // namespace
}  // namespace orlenta
