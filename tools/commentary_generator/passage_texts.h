#pragma once
// The passages as the passage generator writes them (passages.sql), each with
// its matching key: the characters without punctuation, each folded to its
// simplified form so that variant traditional forms (潛/潜) compare equal.
#include "tools/passage_generator/script_conversion.h"

#include <map>
#include <string>
#include <vector>

namespace orlenta::commentary {

// One character's simplified form, for matching only.
class CharacterFold {
 public:
  explicit CharacterFold(const texts::SimplifiedConverter& converter) : converter_(converter) {}
  // The text's characters without punctuation and blanks, folded.
  std::u32string key(std::u32string_view text);

 private:
  char32_t folded(char32_t c);
  const texts::SimplifiedConverter& converter_;
  std::map<char32_t, char32_t> cache_;
};

struct PassageText {
  int seq = 0;
  int hexagram = 0;
  std::string kind;
  std::string book;
  std::u32string traditional;
  std::u32string simplified;
  std::u32string key;
  // For each key character, where it stands in each script's text.
  std::vector<std::size_t> traditionalIndex, simplifiedIndex;

  // The place just after key character k, past the punctuation that closes it.
  std::size_t traditionalAfter(std::size_t k) const;
  std::size_t simplifiedAfter(std::size_t k) const;
};

// Runs passages.sql into a database in memory and reads the passages in
// reading order. Throws std::runtime_error when it cannot, or when the two
// scripts of a passage do not hold the same number of characters.
std::vector<PassageText> readPassages(const std::string& sql, CharacterFold& fold);

// The hexagrams' short traditional names (乾, 同人 …) from the same file, by number.
std::map<int, std::u32string> readShortNames(const std::string& sql);

}  // namespace orlenta::commentary
