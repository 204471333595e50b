// 朱熹's rule for every count of moving lines, on a table of casts, and the
// 互卦 of a few hexagrams.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/nuclear_hexagram.h"
#include "model/number_and_cast.h"
#include "model/reading_rule.h"

namespace orlenta {
namespace {

constexpr auto Ben = CastHexagram::Ben;
constexpr auto Bian = CastHexagram::Bian;

PassageToRead judgement(CastHexagram hexagram, bool principal) {
  return {hexagram, ReadingTextKind::Judgement, 0, principal};
}
PassageToRead line(CastHexagram hexagram, int position, bool principal) {
  return {hexagram, ReadingTextKind::Line, position, principal};
}
PassageToRead yong() { return {Ben, ReadingTextKind::Yong, 7, true}; }

std::string describe(const std::vector<PassageToRead>& passages) {
  std::string text;
  for (const PassageToRead& p : passages) {
    text += p.hexagram == Ben ? "本" : "变";
    text += p.kind == ReadingTextKind::Judgement ? "卦辞" : p.kind == ReadingTextKind::Yong ? "用" : "爻";
    text += std::to_string(p.position) + (p.principal ? "*" : "") + " ";
  }
  return text;
}

TEST(ReadingRule, PassagesForEveryCountOfMovingLines) {
  const struct {
    const char* cast;
    int moving;
    std::vector<PassageToRead> passages;
    const char* sentence;
  } cases[] = {
      {"787878", 0, {judgement(Ben, true)}, "六爻皆不变，则占本卦彖辞。"},
      {"777777", 0, {judgement(Ben, true)}, "六爻皆不变，则占本卦彖辞。"},
      {"787898", 1, {line(Ben, 5, true)}, "一爻变，则以本卦变爻辞占。"},
      {"677777", 1, {line(Ben, 1, true)}, "一爻变，则以本卦变爻辞占。"},
      {"789678", 2, {line(Ben, 3, false), line(Ben, 4, true)}, "二爻变，则以本卦二变爻辞占，仍以上爻为主。"},
      {"977779", 2, {line(Ben, 1, false), line(Ben, 6, true)}, "二爻变，则以本卦二变爻辞占，仍以上爻为主。"},
      {"969788",
       3,
       {judgement(Ben, true), judgement(Bian, false)},
       "三爻变，则占本卦及之卦之彖辞，而以本卦为贞，之卦为悔。"},
      {"979968", 4, {line(Bian, 2, true), line(Bian, 6, false)}, "四爻变，则以之卦二不变爻占，仍以下爻为主。"},
      {"867966", 4, {line(Bian, 1, true), line(Bian, 3, false)}, "四爻变，则以之卦二不变爻占，仍以下爻为主。"},
      {"976689", 4, {line(Bian, 2, true), line(Bian, 5, false)}, "四爻变，则以之卦二不变爻占，仍以下爻为主。"},
      {"996766", 5, {line(Bian, 4, true)}, "五爻变，则以之卦不变爻占。"},
      {"799999", 5, {line(Bian, 1, true)}, "五爻变，则以之卦不变爻占。"},
      {"999999", 6, {yong()}, "六爻变，则乾坤占二用，余卦占之卦彖辞。"},  // 乾: 用九
      {"666666", 6, {yong()}, "六爻变，则乾坤占二用，余卦占之卦彖辞。"},  // 坤: 用六
      {"969696", 6, {judgement(Bian, true)}, "六爻变，则乾坤占二用，余卦占之卦彖辞。"},
      {"699999", 6, {judgement(Bian, true)}, "六爻变，则乾坤占二用，余卦占之卦彖辞。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cast);
    const std::optional<CoinCast> cast = coinCastIn(c.cast);
    ASSERT_TRUE(cast);
    const ReadingGuide guide = readingGuideFor(cast->hexagram);
    EXPECT_EQ(guide.movingLines, c.moving);
    EXPECT_EQ(describe(guide.passages), describe(c.passages));
    EXPECT_EQ(guide.sentence, c.sentence);
    // Exactly one passage leads.
    EXPECT_EQ(
        std::count_if(guide.passages.begin(), guide.passages.end(), [](const PassageToRead& p) { return p.principal; }),
        1);
  }
}

// The rule read from a database code is the rule of the value for every sound
// code; a damaged code is neither 乾 nor 坤, so six moving lines read the 变卦.
TEST(ReadingRule, ByCodeAgreesWithTheValue) {
  for (int pattern = 0; pattern < 64; ++pattern) {
    Hexagram cast;
    for (std::size_t k = 0; k < 6; ++k) cast.yang[k] = (pattern >> k) & 1;
    for (int movingPattern = 0; movingPattern < 64; ++movingPattern) {
      for (std::size_t k = 0; k < 6; ++k) cast.moving[k] = (movingPattern >> k) & 1;
      const ReadingGuide byValue = readingGuideFor(cast);
      const ReadingGuide byCode = readingGuideFor(codeOf(cast), cast.moving);
      EXPECT_EQ(describe(byCode.passages), describe(byValue.passages)) << throwsOf(cast);
      EXPECT_EQ(byCode.sentence, byValue.sentence);
    }
  }
  const MovingLines all = {true, true, true, true, true, true};
  for (const char* damaged : {"11111", "1111111", "11x111", "00000O"})
    EXPECT_EQ(describe(readingGuideFor(damaged, all).passages), describe({judgement(Bian, true)})) << damaged;
}

TEST(NuclearHexagram, LinesTwoToFourUnderThreeToFive) {
  const struct {
    const char* code;
    const char* nuclear;
  } cases[] = {
      {"111111", "111111"},  // 乾 → 乾
      {"000000", "000000"},  // 坤 → 坤
      {"101010", "010101"},  // 既济 → 未济
      {"010101", "101010"},  // 未济 → 既济
      {"100010", "000001"},  // 屯 (lines 2-4 坤, 3-5 艮) → 剥
      {"110111", "101011"},  // 履 (lines 2-4 离, 3-5 巽) → 家人
      {"100001", "000000"},  // 颐 → 坤
      {"10101", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(nuclearCode(c.code), c.nuclear) << c.code;
}

}  // namespace
}  // namespace orlenta
