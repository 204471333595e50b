#pragma once
// The rows of the tables passages and traditional_names, built from the base
// text, the simplified texts of the table 卦象 and the editorial readings.
//
// Punctuation:
// - 卦辞, 大象 and 爻辞 carry the punctuation of the table 卦象 in both scripts;
//   their traditional characters are the base text's, their simplified
//   characters the table's own.
// - Every other passage keeps the base text's punctuation, except that a quoted
//   text of the classic followed by 、 (「潛龍勿用」、陽在下也) loses its quotation
//   marks and the 、 becomes ， (潛龍勿用，陽在下也); so does one that opens a
//   sentence and is followed by ， (「龍戰于野」，其道窮也). The simplified passage is
//   OpenCC t2s of the traditional one (乾 撝 纆 餗 繻 絪 隤 輮 kept), with the
//   simplified readings of EDITORIAL.md, 「」 as “” and 『』 as ‘’.
#include "tools/passage_generator/base_text.h"
#include "tools/passage_generator/book_chapters.h"
#include "tools/passage_generator/editorial_readings.h"
#include "tools/passage_generator/script_conversion.h"
#include "tools/passage_generator/simplified_readings.h"

#include <array>
#include <string>
#include <vector>

namespace orlenta::texts {

// One hexagram's texts in the table 卦象: 卦辞, 卦象 (大象), then the six line texts.
struct SimplifiedClassic {
  std::string name;
  std::array<std::string, 8> texts;
};

struct Passage {
  int hexagram = 0;  // 0 for a book's paragraph
  std::string kind;
  std::string book;  // simplified book name for kind paragraph, else empty
  int position = 0;  // 0 when the passage has no position
  std::string traditional;
  std::string simplified;
};

struct TraditionalName {
  int hexagram = 0;
  std::string name;
  std::string shortName;
};

// The quoted-citation rule above, applied to one passage.
std::u32string withCitationsUnquoted(std::u32string_view text);

// Throws std::runtime_error when the texts do not agree (a reading missing
// from the editorial table, a sentence the 序卦 or 雜卦 split cannot place, a
// chapter opening not found, a simplified reading used nowhere).
std::vector<Passage> buildPassages(BaseText base, const std::vector<SimplifiedClassic>& classic,
                                   const std::vector<EditorialReading>& readings,
                                   const std::vector<ChapterOpening>& chapters,
                                   std::vector<SimplifiedReading> simplifiedReadings,
                                   const SimplifiedConverter& converter);

std::vector<TraditionalName> traditionalNames();

}  // namespace orlenta::texts
