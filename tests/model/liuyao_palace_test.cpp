// The eight palaces and 纳甲 of all 64 hexagrams, against tables written out
// here from the classical lists rather than derived by the rules.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "model/liuyao/na_jia.h"
#include "model/liuyao/palace.h"

namespace orlenta {
namespace {

// Each row is one hexagram named by its upper and lower trigrams, with the palace, the stage and
// the shi and ying positions counted 1 to 6 from the bottom line; ying is always shi moved three
// places, so 6 pairs with 3 and 4 with 1.
struct PalaceRow {
  const char* name;
  const char* upper;
  const char* lower;
  const char* palace;
  const char* stage;
  int shi;
  int ying;
};

// 京房's eight palaces as the books list them, each in stage order.
const PalaceRow kPalaceRows[] = {
    {"乾为天", "乾", "乾", "乾", "本宫", 6, 3},   {"天风姤", "乾", "巽", "乾", "一世", 1, 4},
    {"天山遁", "乾", "艮", "乾", "二世", 2, 5},   {"天地否", "乾", "坤", "乾", "三世", 3, 6},
    {"风地观", "巽", "坤", "乾", "四世", 4, 1},   {"山地剥", "艮", "坤", "乾", "五世", 5, 2},
    {"火地晋", "离", "坤", "乾", "游魂", 4, 1},   {"火天大有", "离", "乾", "乾", "归魂", 3, 6},
    {"兑为泽", "兑", "兑", "兑", "本宫", 6, 3},   {"泽水困", "兑", "坎", "兑", "一世", 1, 4},
    {"泽地萃", "兑", "坤", "兑", "二世", 2, 5},   {"泽山咸", "兑", "艮", "兑", "三世", 3, 6},
    {"水山蹇", "坎", "艮", "兑", "四世", 4, 1},   {"地山谦", "坤", "艮", "兑", "五世", 5, 2},
    {"雷山小过", "震", "艮", "兑", "游魂", 4, 1}, {"雷泽归妹", "震", "兑", "兑", "归魂", 3, 6},
    {"离为火", "离", "离", "离", "本宫", 6, 3},   {"火山旅", "离", "艮", "离", "一世", 1, 4},
    {"火风鼎", "离", "巽", "离", "二世", 2, 5},   {"火水未济", "离", "坎", "离", "三世", 3, 6},
    {"山水蒙", "艮", "坎", "离", "四世", 4, 1},   {"风水涣", "巽", "坎", "离", "五世", 5, 2},
    {"天水讼", "乾", "坎", "离", "游魂", 4, 1},   {"天火同人", "乾", "离", "离", "归魂", 3, 6},
    {"震为雷", "震", "震", "震", "本宫", 6, 3},   {"雷地豫", "震", "坤", "震", "一世", 1, 4},
    {"雷水解", "震", "坎", "震", "二世", 2, 5},   {"雷风恒", "震", "巽", "震", "三世", 3, 6},
    {"地风升", "坤", "巽", "震", "四世", 4, 1},   {"水风井", "坎", "巽", "震", "五世", 5, 2},
    {"泽风大过", "兑", "巽", "震", "游魂", 4, 1}, {"泽雷随", "兑", "震", "震", "归魂", 3, 6},
    {"巽为风", "巽", "巽", "巽", "本宫", 6, 3},   {"风天小畜", "巽", "乾", "巽", "一世", 1, 4},
    {"风火家人", "巽", "离", "巽", "二世", 2, 5}, {"风雷益", "巽", "震", "巽", "三世", 3, 6},
    {"天雷无妄", "乾", "震", "巽", "四世", 4, 1}, {"火雷噬嗑", "离", "震", "巽", "五世", 5, 2},
    {"山雷颐", "艮", "震", "巽", "游魂", 4, 1},   {"山风蛊", "艮", "巽", "巽", "归魂", 3, 6},
    {"坎为水", "坎", "坎", "坎", "本宫", 6, 3},   {"水泽节", "坎", "兑", "坎", "一世", 1, 4},
    {"水雷屯", "坎", "震", "坎", "二世", 2, 5},   {"水火既济", "坎", "离", "坎", "三世", 3, 6},
    {"泽火革", "兑", "离", "坎", "四世", 4, 1},   {"雷火丰", "震", "离", "坎", "五世", 5, 2},
    {"地火明夷", "坤", "离", "坎", "游魂", 4, 1}, {"地水师", "坤", "坎", "坎", "归魂", 3, 6},
    {"艮为山", "艮", "艮", "艮", "本宫", 6, 3},   {"山火贲", "艮", "离", "艮", "一世", 1, 4},
    {"山天大畜", "艮", "乾", "艮", "二世", 2, 5}, {"山泽损", "艮", "兑", "艮", "三世", 3, 6},
    {"火泽睽", "离", "兑", "艮", "四世", 4, 1},   {"天泽履", "乾", "兑", "艮", "五世", 5, 2},
    {"风泽中孚", "巽", "兑", "艮", "游魂", 4, 1}, {"风山渐", "巽", "艮", "艮", "归魂", 3, 6},
    {"坤为地", "坤", "坤", "坤", "本宫", 6, 3},   {"地雷复", "坤", "震", "坤", "一世", 1, 4},
    {"地泽临", "坤", "兑", "坤", "二世", 2, 5},   {"地天泰", "坤", "乾", "坤", "三世", 3, 6},
    {"雷天大壮", "震", "乾", "坤", "四世", 4, 1}, {"泽天夬", "兑", "乾", "坤", "五世", 5, 2},
    {"水天需", "坎", "乾", "坤", "游魂", 4, 1},   {"水地比", "坎", "坤", "坤", "归魂", 3, 6},
};

// Takes the names upper first, as the table lists them, but passes them to hexagramOf lower first;
// each name must be one of the eight trigram names the table uses.
Hexagram hexagramOfNames(const char* upper, const char* lower) {
  return hexagramOf(*trigramOfName(lower), *trigramOfName(upper));
}

TEST(LiuYaoPalace, EveryHexagramHasItsPalaceStageShiAndYing) {
  // Counts the rows by hexagram code, so that two rows building the same lines would show up as
  // one key.
  std::map<std::string, int> seen;
  for (const PalaceRow& row : kPalaceRows) {
    const Hexagram hexagram = hexagramOfNames(row.upper, row.lower);
    ++seen[codeOf(hexagram)];
    // The palace is found from the lines alone, and the row's name only labels a failure.
    const PalacePlace place = palaceOf(hexagram);
    EXPECT_EQ(place.palace.name, row.palace) << row.name;
    EXPECT_EQ(stageName(place.stage), row.stage) << row.name;
    EXPECT_EQ(place.shi, row.shi) << row.name;
    EXPECT_EQ(place.ying, row.ying) << row.name;
  }
  // With 64 rows, 64 distinct codes also means the palace checks above cover every hexagram.
  EXPECT_EQ(seen.size(), 64u);  // the table itself names each hexagram once
}

TEST(LiuYaoPalace, MovingLinesDoNotChangeThePalace) {
  Hexagram cast = hexagramOfNames("艮", "离");
  cast.moving = {true, true, true, false, false, false};
  EXPECT_EQ(palaceOf(cast).palace.name, "艮");
  EXPECT_EQ(palaceOf(cast).stage, PalaceStage::First);
}

// 纳甲 as the books give it: inner trigram's lines 1-3, then outer's 4-6.
const std::map<std::string, std::pair<std::string, std::string>> kNaJia = {
    {"乾", {"甲子甲寅甲辰", "壬午壬申壬戌"}}, {"坎", {"戊寅戊辰戊午", "戊申戊戌戊子"}},
    {"艮", {"丙辰丙午丙申", "丙戌丙子丙寅"}}, {"震", {"庚子庚寅庚辰", "庚午庚申庚戌"}},
    {"巽", {"辛丑辛亥辛酉", "辛未辛巳辛卯"}}, {"离", {"己卯己丑己亥", "己酉己未己巳"}},
    {"坤", {"乙未乙巳乙卯", "癸丑癸亥癸酉"}}, {"兑", {"丁巳丁卯丁丑", "丁亥丁酉丁未"}},
};

// Using the palace's trigrams would go wrong, for example for 山火贲 in 艮, where the inner lines
// would read 丙辰丙午丙申 instead of 己卯己丑己亥.
TEST(LiuYaoNaJia, EveryHexagramTakesItsOwnTrigramsNotItsPalaces) {
  for (const PalaceRow& row : kPalaceRows) {
    std::string lines;
    // The pairs are joined bottom line first, so the string lines up with the inner-then-outer
    // order of kNaJia.
    for (const StemBranch& pair : naJiaOf(hexagramOfNames(row.upper, row.lower))) lines += stemBranchName(pair);
    // For 山火贲 this expects 己卯己丑己亥 from 离 followed by 丙戌丙子丙寅 from 艮.
    EXPECT_EQ(lines, kNaJia.at(row.lower).first + kNaJia.at(row.upper).second) << row.name;
  }
}

}  // namespace
}  // namespace orlenta
