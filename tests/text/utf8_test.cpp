#include "text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orlenta::test {
namespace {

// Each kind of character by its length, and the bytes that are no character:
// a stray continuation byte, a lead byte cut off at the end, a byte no UTF-8
// text holds. A stray byte is one character of its own and reads as U+FFFD.
TEST(Utf8, CharactersAndCodePoints) {
  struct Case {
    std::string text;
    std::vector<std::string> characters;
    std::u32string points;
  };
  const std::vector<Case> cases = {
      {"", {}, U""},
      {"a乾", {"a", "乾"}, U"a乾"},
      {"ü〇", {"ü", "〇"}, U"ü〇"},
      {"𠀀x", {"𠀀", "x"}, U"𠀀x"},  // four bytes, outside the basic plane
      {"\x80乾", {"\x80", "乾"}, U"\uFFFD乾"},
      {"乾\xE4\xB9", {"乾", "\xE4\xB9"}, U"乾\uFFFD"},
      {"\xFF"
       "a",
       {"\xFF", "a"},
       U"\uFFFDa"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> characters;
    for (const std::string_view character : utf8CharactersOf(c.text)) characters.emplace_back(character);
    EXPECT_EQ(characters, c.characters) << c.text;
    EXPECT_EQ(codePointsOf(c.text), c.points) << c.text;
  }
}

TEST(Utf8, CodePointsWrittenBackGiveTheSameBytes) {
  for (const std::string text : {"", "潜龙勿用。", "a ü〇 𠀀 ，", "系辞上 · 第五章"}) {
    EXPECT_EQ(utf8Of(codePointsOf(text)), text);
  }
}

}  // namespace
}  // namespace orlenta::test
