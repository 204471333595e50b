// The hexagram value: over all 64 figures and all 4096 casts its texts read
// back as the same value, and its derivations agree with the ones on the
// database's code texts; the edges turn down what is no code or no cast.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/derived_hexagrams.h"
#include "model/hexagram.h"
#include "model/hexagram_code.h"
#include "model/nuclear_hexagram.h"

namespace orlenta {
namespace {

// The figure of a bit pattern, bit k = position k + 1.
std::string codeOfPattern(int pattern) {
  std::string code;
  for (int k = 0; k < 6; ++k) code += ((pattern >> k) & 1) ? '1' : '0';
  return code;
}

// Same bit layout as the codes: bit k of the pattern moves position k + 1.
MovingLines movingOfPattern(int pattern) {
  MovingLines moving{};
  for (int k = 0; k < 6; ++k) moving[static_cast<std::size_t>(k)] = (pattern >> k) & 1;
  return moving;
}

TEST(Hexagram, EveryCodeAndCodeNumberReadsBackAsTheSameValue) {
  for (int pattern = 0; pattern < 64; ++pattern) {
    const std::string code = codeOfPattern(pattern);
    SCOPED_TRACE(code);
    const std::optional<Hexagram> hexagram = hexagramFromCode(code);
    ASSERT_TRUE(hexagram);
    EXPECT_FALSE(hexagram->hasMovingLine());
    EXPECT_EQ(codeOf(*hexagram), code);
    // The code number is the code read as a decimal, so leading zeros drop: "000101" gives 101,
    // and codeFromNumber pads it back.
    EXPECT_EQ(codeNumberOf(*hexagram), std::stoll(code));
    EXPECT_EQ(codeFromNumber(codeNumberOf(*hexagram)), code);
    EXPECT_EQ(hexagramFromCodeNumber(codeNumberOf(*hexagram)), hexagram);
    for (int position = 1; position <= 6; ++position)
      EXPECT_EQ(hexagram->yang[static_cast<std::size_t>(position - 1)], isYangAt(lineListFromCode(code), position));
  }
}

TEST(Hexagram, EveryCastReadsBackFromItsThrows) {
  for (int pattern = 0; pattern < 64; ++pattern) {
    for (int movingPattern = 0; movingPattern < 64; ++movingPattern) {
      const Hexagram cast{hexagramFromCode(codeOfPattern(pattern))->yang, movingOfPattern(movingPattern)};
      const std::string throws = throwsOf(cast);
      SCOPED_TRACE(throws);
      for (std::size_t i = 0; i < 6; ++i) {
        const char expected = cast.moving[i] ? (cast.yang[i] ? '9' : '6') : (cast.yang[i] ? '7' : '8');
        EXPECT_EQ(throws[i], expected);
      }
      EXPECT_EQ(hexagramFromThrows(throws), cast);
      EXPECT_EQ(codeOf(cast.atRest()), codeOfPattern(pattern));
      // __builtin_popcount is a GCC and Clang builtin that counts set bits, here the moving
      // positions of the pattern.
      EXPECT_EQ(cast.movingCount(), __builtin_popcount(static_cast<unsigned>(movingPattern)));
    }
  }
}

// The value's derivations are the code texts' derivations for every sound code.
TEST(Hexagram, DerivationsAgreeWithTheCodeTexts) {
  for (int pattern = 0; pattern < 64; ++pattern) {
    const std::string code = codeOfPattern(pattern);
    SCOPED_TRACE(code);
    const Hexagram hexagram = *hexagramFromCode(code);
    const LineList lines = lineListFromCode(code);
    EXPECT_EQ(codeOf(hexagram.reversed()), reversedCode(lines));
    EXPECT_EQ(codeOf(hexagram.inverted()), invertedCode(lines));
    EXPECT_EQ(codeOf(hexagram.nuclear()), nuclearCode(code));
    EXPECT_EQ(hexagram.lower().nature, lowerNature(code));
    EXPECT_EQ(hexagram.upper().nature, upperNature(code));
    // Putting the two trigrams back together gives the same figure, so lower and upper split the
    // six lines with nothing lost.
    EXPECT_EQ(hexagramOf(hexagram.lower(), hexagram.upper()), hexagram);
    for (int movingPattern = 0; movingPattern < 64; ++movingPattern) {
      const MovingLines moving = movingOfPattern(movingPattern);
      const Hexagram changed = Hexagram{hexagram.yang, moving}.changed();
      EXPECT_EQ(codeOf(changed), changedCode(lines, moving));
      // changed() turns each moving line over and leaves no moving line behind.
      EXPECT_FALSE(changed.hasMovingLine());
    }
  }
}

TEST(Hexagram, DerivationsOfKnownFigures) {
  const Hexagram jiJi = *hexagramFromCode("101010");  // 既济: 离 below 坎
  EXPECT_EQ(jiJi.lower().name, "离");
  EXPECT_EQ(jiJi.upper().name, "坎");
  // Here positions 2 to 4 (010) and positions 3 to 5 (101) give "010101".
  EXPECT_EQ(codeOf(jiJi.nuclear()), "010101");  // 未济
  EXPECT_EQ(codeOf(jiJi.reversed()), "010101");
  EXPECT_EQ(codeOf(jiJi.inverted()), "010101");
  const Hexagram cast = *hexagramFromThrows("789678");
  EXPECT_EQ(codeOf(cast.atRest()), "101010");
  // 789678 is yang, yin, moving yang, moving yin, yang, yin: at rest it is 101010, and turning
  // positions 3 and 4 over gives 100110.
  EXPECT_EQ(codeOf(cast.changed()), "100110");  // 随
  EXPECT_EQ(hexagramFromCode("111111")->allYang(), true);
  EXPECT_EQ(hexagramFromCode("000000")->allYin(), true);
  EXPECT_EQ(jiJi.allYang() || jiJi.allYin(), false);
}

TEST(Hexagram, EdgesTurnDownWhatIsNoCodeAndNoCast) {
  // A code must be exactly six ASCII '0' or '1' characters; short and long texts, other digits,
  // full-width digits and a leading space are all turned down, and throws likewise need six ASCII
  // digits from 6 to 9.
  for (const char* text : {"", "10101", "1010101", "10201x", "１０１０１０", " 101010"})
    EXPECT_EQ(hexagramFromCode(text), std::nullopt) << text;
  for (const char* text : {"", "78967", "7896789", "789675", "７８９６７８", "789 678"})
    EXPECT_EQ(hexagramFromThrows(text), std::nullopt) << text;
  // A code number is refused when it is negative, has a digit other than 0 or 1, or has more than
  // six digits.
  for (const std::int64_t number : {std::int64_t{-1}, std::int64_t{2}, std::int64_t{111112}, std::int64_t{1111110}})
    EXPECT_EQ(hexagramFromCodeNumber(number), std::nullopt) << number;
  // Numbers with fewer digits are padded, so 0 and 111 read as "000000" and "000111".
  EXPECT_EQ(hexagramFromCodeNumber(0), hexagramFromCode("000000"));
  EXPECT_EQ(hexagramFromCodeNumber(111), hexagramFromCode("000111"));
}

}  // namespace
}  // namespace orlenta
