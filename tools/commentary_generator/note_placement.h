#pragma once
// Places every note on the passage it explains, by matching the text the
// commentary quotes against the passages (normalised, punctuation dropped):
// - 本義 follows the classic in the order of its 卷, so each run of text
//   before a note is looked for just after the previous one (and in the whole
//   part when it is not there); the note stands after the last character it
//   matched. A note with no text before it (on a part's heading) stands
//   before the text that follows it.
// - 程傳 comments the units of one hexagram; each unit is matched against
//   that hexagram's passages of the kind its label names (彖曰, 象曰, 文言曰,
//   a line's label; the first unit is the 卦辭, an unlabelled one continues
//   the previous kind), its 序卦 commentary against the hexagram's 序卦 text.
// A unit matches when at least half its characters and its last one align;
// one that matches nothing throws std::runtime_error with its place.
#include "tools/commentary_generator/benyi_reader.h"
#include "tools/commentary_generator/chengzhuan_reader.h"
#include "tools/commentary_generator/passage_texts.h"

#include <map>
#include <string>
#include <vector>

namespace orlenta::commentary {

enum class NoteSource { Benyi, Chengzhuan };

struct PlacedNote {
  NoteSource source = NoteSource::Benyi;
  int passage = 0;                    // seq
  std::size_t anchorTraditional = 0;  // code points of the passage's text before the note
  std::size_t anchorSimplified = 0;
  std::u32string traditional;
  std::string place;
};

std::vector<PlacedNote> placeBenyi(const std::vector<BenyiVolume>& volumes, const std::vector<PassageText>& passages,
                                   CharacterFold& fold);

std::vector<PlacedNote> placeChengzhuan(const std::vector<ChengzhuanHexagram>& hexagrams,
                                        const std::vector<PassageText>& passages,
                                        const std::map<int, std::u32string>& shortNames, CharacterFold& fold);

}  // namespace orlenta::commentary
