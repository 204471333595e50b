#pragma once
// Which texts a cast asks the reader to read, by 朱熹's rule in 《易学启蒙》
// (考变占): it depends on how many lines move.
//
//   none   the 本卦's judgement (卦辞)
//   one    that line of the 本卦
//   two    the two moving lines of the 本卦, the upper one principal
//   three  the judgements of 本卦 and 变卦, the 本卦 principal
//   four   the two unmoved lines of the 变卦, the lower one principal
//   five   the one unmoved line of the 变卦
//   six    用九 of 乾 or 用六 of 坤; any other 本卦: the 变卦's judgement

#include <string>
#include <vector>

#include "model/hexagram.h"

namespace orlenta {

enum class CastHexagram { Ben, Bian };  // 本卦, 变卦

enum class ReadingTextKind {
  Judgement,  // 卦辞
  Line,       // the text of one line, position 1..6
  Yong,       // 用九 (乾) or 用六 (坤), kept as position 7
};

struct PassageToRead {
  CastHexagram hexagram = CastHexagram::Ben;
  ReadingTextKind kind = ReadingTextKind::Judgement;
  int position = 0;  // 1..6 for a line, 7 for 用九/用六, 0 for a judgement
  bool principal = false;

  friend bool operator==(const PassageToRead&, const PassageToRead&) = default;
};

struct ReadingGuide {
  int movingLines = 0;                  // 0..6
  std::vector<PassageToRead> passages;  // bottom to top, 本卦 before 变卦
  std::string sentence;                 // the rule for this count, in its own words
  std::string sentenceTraditional;      // the same sentence in traditional characters
};

// The cast: its 本卦's lines and its moving lines.
ReadingGuide readingGuideFor(const Hexagram& cast);

// The same for a 本卦 given by its database code (six "0"/"1" characters,
// position 1 first); a code that is no such text is neither 乾 nor 坤.
ReadingGuide readingGuideFor(const std::string& benCode, const MovingLines& moving);

}  // namespace orlenta
