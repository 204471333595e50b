/*
 * Turns a cast's moving-line flags into a ReadingGuide: the number of moving lines, that count's
 * rule sentence in both scripts, and the passages to read, with one flagged as principal. Both
 * public overloads go through guideFor. They differ only in how they decide whether the 本卦 is 乾 or
 * 坤, and that matters only when all six lines move. Positions come from positionsWhere bottom
 * first, so "upper" and "lower" in the rule follow from the order of its result.
 */
#include "model/reading_rule.h"

#include <algorithm>
#include <array>

namespace orlenta {

namespace {

// 朱熹《易学启蒙·考变占》, one sentence per count of moving lines.
constexpr std::array<const char*, 7> kSentences = {
    "六爻皆不变，则占本卦彖辞。",
    "一爻变，则以本卦变爻辞占。",
    "二爻变，则以本卦二变爻辞占，仍以上爻为主。",
    "三爻变，则占本卦及之卦之彖辞，而以本卦为贞，之卦为悔。",
    "四爻变，则以之卦二不变爻占，仍以下爻为主。",
    "五爻变，则以之卦不变爻占。",
    "六爻变，则乾坤占二用，余卦占之卦彖辞。",
};

// Indexed by the moving-line count like kSentences, so the two tables must stay aligned entry by
// entry.
constexpr std::array<const char*, 7> kSentencesTraditional = {
    "六爻皆不變，則占本卦彖辭。",
    "一爻變，則以本卦變爻辭占。",
    "二爻變，則以本卦二變爻辭占，仍以上爻為主。",
    "三爻變，則占本卦及之卦之彖辭，而以本卦為貞，之卦為悔。",
    "四爻變，則以之卦二不變爻占，仍以下爻為主。",
    "五爻變，則以之卦不變爻占。",
    "六爻變，則乾坤占二用，餘卦占之卦彖辭。",
};

PassageToRead judgementOf(CastHexagram hexagram, bool principal) {
  return {hexagram, ReadingTextKind::Judgement, 0, principal};
}

PassageToRead lineOf(CastHexagram hexagram, int position, bool principal) {
  return {hexagram, ReadingTextKind::Line, position, principal};
}

// Positions 1..6 whose flag equals `moved`, bottom first.
std::vector<int> positionsWhere(const MovingLines& moving, bool moved) {
  std::vector<int> positions;
  for (int position = 1; position <= 6; ++position) {
    // Flag index 0 is position 1. For example, flags {F,T,F,F,T,F} with moved true give {2,5}, and
    // with moved false give {1,3,4,6}.
    if (moving[static_cast<std::size_t>(position - 1)] == moved) positions.push_back(position);
  }
  return positions;
}

// yongOfBen: the 本卦 is 乾 or 坤, whose six moving lines read 用九 or 用六.
ReadingGuide guideFor(const MovingLines& moving, bool yongOfBen) {
  ReadingGuide guide;
  // The count indexes both sentence tables and picks the case below, so it must lie in 0..6.
  guide.movingLines = static_cast<int>(std::count(moving.begin(), moving.end(), true));
  guide.sentence = kSentences[static_cast<std::size_t>(guide.movingLines)];
  guide.sentenceTraditional = kSentencesTraditional[static_cast<std::size_t>(guide.movingLines)];
  const std::vector<int> moved = positionsWhere(moving, true);
  const std::vector<int> unmoved = positionsWhere(moving, false);
  auto& passages = guide.passages;
  switch (guide.movingLines) {
    case 0: passages.push_back(judgementOf(CastHexagram::Ben, true)); break;
    case 1: passages.push_back(lineOf(CastHexagram::Ben, moved[0], true)); break;
    case 2:
      passages.push_back(lineOf(CastHexagram::Ben, moved[0], false));
      passages.push_back(lineOf(CastHexagram::Ben, moved[1], true));
      break;
    case 3:
      passages.push_back(judgementOf(CastHexagram::Ben, true));
      passages.push_back(judgementOf(CastHexagram::Bian, false));
      break;
    case 4:
      passages.push_back(lineOf(CastHexagram::Bian, unmoved[0], true));
      passages.push_back(lineOf(CastHexagram::Bian, unmoved[1], false));
      break;
    case 5: passages.push_back(lineOf(CastHexagram::Bian, unmoved[0], true)); break;
    // Reached only with all six lines moving.
    default:
      if (yongOfBen) {
        // 用九/用六 is stored as position 7 of the 本卦.
        passages.push_back({CastHexagram::Ben, ReadingTextKind::Yong, 7, true});
      } else {
        passages.push_back(judgementOf(CastHexagram::Bian, true));
      }
      break;
  }
  return guide;
}

}  // namespace

// The cast's own lines decide whether the 本卦 is 乾 (all yang) or 坤 (all yin).
ReadingGuide readingGuideFor(const Hexagram& cast) { return guideFor(cast.moving, cast.allYang() || cast.allYin()); }

ReadingGuide readingGuideFor(const std::string& benCode, const MovingLines& moving) {
  const std::optional<Hexagram> ben = hexagramFromCode(benCode);
  // A code that does not parse leaves ben empty, so six moving lines read the 变卦's judgement.
  return guideFor(moving, ben && (ben->allYang() || ben->allYin()));
}

}  // namespace orlenta
