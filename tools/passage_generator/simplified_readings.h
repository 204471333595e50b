#pragma once
// Where the simplified text of a commentary passage is not OpenCC's t2s of
// the traditional one: a character t2s turns into the wrong word (縣象 →
// 县象), a variant the simplified editions write in its standard form (覩 →
// 睹), 辯 where it means "distinguish" (辨). Table "simplified" of EDITORIAL.md:
//   | traditional | simplified | why |
//   | 縣象 | 悬象 | … |
// Every occurrence of t2s(traditional) in a commentary's simplified text is
// replaced.
#include "tools/passage_generator/script_conversion.h"

#include <string>
#include <string_view>
#include <vector>

namespace orlenta::texts {

struct SimplifiedReading {
  std::string converted;  // t2s of the traditional cell
  std::string simplified;
  int uses = 0;
};

std::vector<SimplifiedReading> readSimplifiedReadings(std::string_view markdown, const SimplifiedConverter& converter);

// Applies every reading to one simplified passage and counts its uses.
std::string withSimplifiedReadings(std::string simplified, std::vector<SimplifiedReading>& readings);

}  // namespace orlenta::texts
