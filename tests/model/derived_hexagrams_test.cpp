/*
 * Checks the derivations on code texts against hand-worked figures and against every one of the 64
 * codes with each of the 64 sets of moving lines. It also checks that HexagramState keeps its
 * stored codes until each derive call rebuilds them. Codes are strings of '1' and '0' whose first
 * character is position 1, and moving sets are built from bit masks, so loops over 0 to 63 cover
 * the whole space.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/derived_hexagrams.h"
#include "model/hexagram_state.h"

namespace orlenta {
namespace {

LineList lines(const std::string& code) { return lineListFromCode(code); }

// Bit k of the mask marks position k + 1 as moving: 0 moves nothing, 63 moves all six, 32 only the
// top line.
MovingLines movingFromMask(int mask) {
  MovingLines moving{};
  for (int k = 0; k < 6; ++k) moving[k] = (mask >> k) & 1;
  return moving;
}

TEST(Derivations, EdgeCases) {
  EXPECT_EQ(reversedCode(lines("100000")), "000001");
  EXPECT_EQ(invertedCode(lines("100000")), "011111");
  EXPECT_EQ(reversedCode(lines("100001")), "100001");
  EXPECT_EQ(reversedCode(lines("010010")), "010010");
  EXPECT_EQ(invertedCode(lines("111111")), "000000");
  // Stray characters: turned over unchanged, inverted as yin.
  EXPECT_EQ(reversedCode(lines("0000-1")), "1-0000");
  // The '-' reads as yin, so inversion turns it into '1'; the next line shows that the change,
  // even with nothing moving, also rewrites it as '0'.
  EXPECT_EQ(invertedCode(lines("0000-1")), "111110");
  EXPECT_EQ(changedCode(lines("0000-1"), movingFromMask(0)), "000001");
}

TEST(Derivations, ChangedOfKunWithTopMoving) {
  HexagramState state;
  state.chooseBen(0);
  MovingLines moving{};
  moving[5] = true;
  EXPECT_EQ(state.deriveBian(moving), "000001");
  EXPECT_EQ(state.bianLines, lines("000001"));
  EXPECT_EQ(state.deriveBianZong(), "100000");
  EXPECT_EQ(state.deriveBianCuo(), "111110");
}

// Properties over every code and every set of moving lines.
TEST(Derivations, WholeSpaceProperties) {
  for (int number = 0; number < 64; ++number) {
    std::string code;
    for (int k = 0; k < 6; ++k) code += ((number >> k) & 1) ? '1' : '0';
    const LineList source = lines(code);
    EXPECT_EQ(reversedCode(lines(reversedCode(source))), code);
    EXPECT_EQ(invertedCode(lines(invertedCode(source))), code);
    EXPECT_EQ(changedCode(source, movingFromMask(0)), code);
    EXPECT_EQ(changedCode(source, movingFromMask(63)), invertedCode(source));

    for (int mask = 0; mask < 64; ++mask) {
      HexagramState state;
      // Going through the number drops leading zeros, so chooseBen must pad them back: "011000"
      // becomes 11000, and benCode must come back as "011000".
      state.chooseBen(std::stoll(code));
      ASSERT_EQ(state.benCode, code);
      const std::string& changed = state.deriveBian(movingFromMask(mask));
      for (int k = 0; k < 6; ++k) {
        const bool flipped = changed[k] != code[k];
        EXPECT_EQ(flipped, static_cast<bool>((mask >> k) & 1)) << code << " mask " << mask;
      }
      EXPECT_EQ(state.bianLines, lines(changed));
      EXPECT_EQ(state.deriveBianZong(), reversedCode(lines(changed)));
      EXPECT_EQ(state.deriveBianCuo(), invertedCode(lines(changed)));
    }
  }
}

TEST(HexagramState, StartsEmptyAndRebuildsWhole) {
  HexagramState state;
  EXPECT_TRUE(state.benLines.empty());
  EXPECT_TRUE(state.bianLines.empty());
  EXPECT_TRUE(state.benCode.empty() && state.zongCode.empty() && state.cuoCode.empty());
  EXPECT_TRUE(state.bianCode.empty() && state.bianZongCode.empty() && state.bianCuoCode.empty());

  state.chooseBen(111);
  EXPECT_EQ(state.benCode, "000111");
  EXPECT_EQ(state.deriveZong(), "111000");
  EXPECT_EQ(state.deriveCuo(), "111000");
  // MovingLines{} is all false, so the 变卦 is the 本卦 itself.
  state.deriveBian(MovingLines{});
  // With no moving line the 变综 / 变错 equal the 综卦 / 错卦 of the 本卦.
  EXPECT_EQ(state.deriveBianZong(), state.zongCode);
  EXPECT_EQ(state.deriveBianCuo(), state.cuoCode);

  // Derived codes follow the latest 本卦 only when derived again.
  state.chooseBen(1);
  EXPECT_EQ(state.zongCode, "111000");
  EXPECT_EQ(state.deriveZong(), "100000");
  EXPECT_EQ(state.benLines.size(), 6u);
}

}  // namespace
}  // namespace orlenta
