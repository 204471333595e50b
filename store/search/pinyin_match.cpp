/*
 * Matches Latin letters typed as pinyin against hexagram names. pinyinLettersOf normalises the
 * typed text to lowercase ASCII. pinyinMatchOf then tries every starting character of the name and
 * walks the following characters recursively with spells, letting each character be spelled by a
 * prefix of one of its readings. The readings come from a table parsed from kNameReadings on first
 * use. The usual-reading pass runs before the any-reading pass so that matches can be ranked.
 */
#include "store/search/pinyin_match.h"

#include <algorithm>
#include <map>

#include "text/utf8.h"

namespace orlenta {

namespace {

struct CharacterReadings {
  const char* character;
  const char* readings;  // separated by blanks
};

// Made from Unicode's Unihan data by tools/pinyin_table.
constexpr CharacterReadings kNameReadings[] = {
#include "data/hexagrams/name_readings.inc"
};

const std::map<std::string, std::vector<std::string>, std::less<>>& readingTable() {
  // The table is built on the first call; a function-local static is initialised once even when
  // threads race.
  static const auto table = [] {
    std::map<std::string, std::vector<std::string>, std::less<>> readings;
    for (const CharacterReadings& entry : kNameReadings) {
      // A character listed twice appends its second readings after the first, keeping the first
      // entry's readings in front.
      std::vector<std::string>& list = readings[entry.character];
      std::string_view rest = entry.readings;
      while (!rest.empty()) {
        const std::size_t blank = rest.find(' ');
        list.emplace_back(rest.substr(0, blank));
        // "zhun tun" splits into "zhun" and then "tun"; the last piece has no blank after it and
        // ends the loop.
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
      }
    }
    return readings;
  }();
  return table;
}

// Folding v to u on both sides lets "lu" and "lv" compare equal.
char foldedLetter(char letter) { return letter == 'v' ? 'u' : letter; }

// Whether the letters from `at` on spell characters[index] and following ones,
// with each character's usual reading only or with any of its readings.
bool spells(std::string_view letters, std::size_t at, const std::vector<std::string_view>& characters,
            std::size_t index, bool usualOnly) {
  // Using up all the letters counts as a match even if the name has characters left, so a run can
  // stop mid-name.
  if (at == letters.size()) return true;
  if (index == characters.size()) return false;
  const std::vector<std::string>& readings = readingsOf(characters[index]);
  // The usual pass tries only the first reading; a character without readings tries none and
  // fails.
  const std::size_t tried = usualOnly ? std::min<std::size_t>(readings.size(), 1) : readings.size();
  for (std::size_t r = 0; r < tried; ++r) {
    const std::string& reading = readings[r];
    // Each matching prefix of at least one letter is tried before a longer one: "qwt" on 乾为天 takes
    // "q" of "qian", "w" of "wei" and "t" of "tian".
    for (std::size_t length = 0; length < reading.size() && at + length < letters.size(); ++length) {
      if (foldedLetter(reading[length]) != foldedLetter(letters[at + length])) break;
      if (spells(letters, at + length + 1, characters, index + 1, usualOnly)) return true;
    }
  }
  return false;
}

bool spellsFromSomeCharacter(std::string_view letters, const std::vector<std::string_view>& characters,
                             bool usualOnly) {
  for (std::size_t start = 0; start < characters.size(); ++start) {
    // Starting from each character lets "tian" match 乾为天 at its third character.
    if (spells(letters, 0, characters, start, usualOnly)) return true;
  }
  return false;
}

}  // namespace

const std::vector<std::string>& readingsOf(std::string_view character) {
  static const std::vector<std::string> kNone;
  const auto& table = readingTable();
  const auto found = table.find(character);
  return found == table.end() ? kNone : found->second;
}

std::optional<std::string> pinyinLettersOf(std::string_view text) {
  std::string letters;
  for (const char32_t c : codePointsOf(text)) {
    char32_t ascii = c;
    // Full-width forms map onto ASCII, so "ＱＩＡＮ" reads as "qian".
    if (c >= 0xFF01 && c <= 0xFF5E) ascii = c - 0xFF01 + 0x21;  // full-width forms
    if (ascii >= U'A' && ascii <= U'Z') ascii += U'a' - U'A';
    if (ascii >= U'a' && ascii <= U'z') {
      letters += static_cast<char>(ascii);
    } else if (ascii == U'ü' || ascii == U'Ü') {
      letters += 'v';
    } else if (ascii != U' ' && ascii != U'\t' && ascii != 0x3000 && ascii != U'\'' && ascii != U'’' && ascii != U'‘') {
      return std::nullopt;
    }
  }
  if (letters.size() < 2) return std::nullopt;
  return letters;
}

bool pinyinMatchesName(std::string_view letters, std::string_view name) {
  return pinyinMatchOf(letters, name) != PinyinMatch::None;
}

PinyinMatch pinyinMatchOf(std::string_view letters, std::string_view name) {
  if (letters.empty()) return PinyinMatch::None;
  const std::vector<std::string_view> characters = utf8CharactersOf(name);
  // Usual readings are tried first; a match there would also hold with all readings, so the second
  // pass only finds the remaining matches.
  if (spellsFromSomeCharacter(letters, characters, true)) return PinyinMatch::UsualReadings;
  if (spellsFromSomeCharacter(letters, characters, false)) return PinyinMatch::OtherReadings;
  return PinyinMatch::None;
}

}  // namespace orlenta
