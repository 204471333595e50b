/*
 * Builds the match-list line for a text hit or a note hit. placeOf says where the passage sits,
 * using either the hexagram's name and code or a book and its chapter. excerpt cuts the passage or
 * note, in the script of the find, around the hit's byte offset to at most kExcerptCharacters
 * characters. wholeTextCutOff returns the full text exactly when that excerpt would be cut.
 */
#include "store/search/text_hit_item.h"

#include <algorithm>
#include <array>

#include "model/chinese_number.h"
#include "model/hexagram_code.h"
#include "store/texts/book_chapter.h"
#include "text/utf8.h"

namespace orlenta {

namespace {

constexpr std::string_view kSeparator = " · ";
constexpr std::string_view kEllipsis = "…";

// 初九 … 上六 for a line of the hexagram; 用九 / 用六 for position 7.
std::string lineName(std::string_view code, int position) {
  // Position 7 is the yong line; other positions take the line's yin or yang from the code's line
  // list.
  if (position == 7) return yongName(code);
  const LineList lines = lineListFromCode(code);
  return linePositionName(position, isYangAt(lines, position));
}

std::string placeOf(const Passage& passage, std::string_view name, std::string_view code) {
  if (passage.kind == PassageKind::Paragraph) {
    const std::string chapter = bookChapterName(passage.book, passage.position);
    // A paragraph whose chapter name is empty shows its book alone.
    return chapter.empty() ? passage.book : passage.book + std::string(kSeparator) + chapter;
  }
  std::string place(name);
  place += kSeparator;
  switch (passage.kind) {
    case PassageKind::Judgement: return place + "卦辞";
    case PassageKind::Tuan: return place + "彖传";
    case PassageKind::Image: return place + "大象";
    case PassageKind::Line:
    case PassageKind::Yong: return place + lineName(code, passage.position);
    case PassageKind::LineImage:
    case PassageKind::YongImage: return place + lineName(code, passage.position) + " 小象";
    case PassageKind::Wenyan: return place + "文言";
    case PassageKind::Xugua: return place + "序卦";
    case PassageKind::Zagua: return place + "杂卦";
    case PassageKind::Paragraph:
    case PassageKind::Other: break;
  }
  // Other, and any kind that falls out of the switch, shows just the name without a separator.
  return std::string(name);
}

// Up to kExcerptCharacters characters around the hit, a few before it where
// the passage has them, "…" where the passage goes on.
std::string excerpt(std::string_view text, std::size_t hitBegin) {
  constexpr std::size_t kBeforeHit = 4;
  const std::vector<std::string_view> characters = utf8CharactersOf(text);
  std::size_t hitCharacter = 0;
  // The loop stops at the first character that starts at or after hitBegin, turning a byte offset
  // into a character index.
  for (std::size_t at = 0; hitCharacter < characters.size() && at < hitBegin; ++hitCharacter) {
    at += characters[hitCharacter].size();
  }
  // From the start when the hit's first character fits there; else a few
  // characters before the hit, or the passage's last characters.
  std::size_t first = 0;
  // The test hitCharacter >= 8 keeps hitCharacter - kBeforeHit from underflowing. With 20
  // characters and the hit at character 10, first is min(6, 8) = 6, and characters 6 to 17 show
  // between two ellipses. A hit at 18 gives first = min(14, 8) = 8, which ends at the text's end
  // with no trailing "…". A hit at 5 starts at 0.
  if (characters.size() > kExcerptCharacters && hitCharacter >= kExcerptCharacters - kBeforeHit) {
    first = std::min(hitCharacter - kBeforeHit, characters.size() - kExcerptCharacters);
  }
  const std::size_t last = std::min(characters.size(), first + kExcerptCharacters);
  std::string shown;
  if (first > 0) shown += kEllipsis;
  for (std::size_t i = first; i < last; ++i) shown += characters[i];
  if (last < characters.size()) shown += kEllipsis;
  return shown;
}

}  // namespace

std::string textHitItem(const Passage& passage, const PassageFind& find, std::string_view name, std::string_view code) {
  const std::string& text = find.traditional ? passage.traditional : passage.simplified;
  return placeOf(passage, name, code) + "  " + excerpt(text, find.begin);
}

std::string wholeTextCutOff(const Passage& found, const PassageFind& find) {
  const std::string& text = find.traditional ? found.traditional : found.simplified;
  // This count matches excerpt's cut: a text of more than 12 characters is never shown whole.
  return utf8CharactersOf(text).size() > kExcerptCharacters ? text : std::string();
}

std::string noteHitItem(const Passage& passage, std::string_view source, const Passage& note, const PassageFind& find,
                        std::string_view name, std::string_view code) {
  const std::string& text = find.traditional ? note.traditional : note.simplified;
  // Any source other than "chengzhuan" is named 本义, in the script of the find.
  const std::string sourceName =
      source == "chengzhuan" ? (find.traditional ? "程傳" : "程传") : (find.traditional ? "本義" : "本义");
  return placeOf(passage, name, code) + std::string(kSeparator) + sourceName + "  " + excerpt(text, find.begin);
}

}  // namespace orlenta
