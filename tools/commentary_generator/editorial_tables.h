#pragma once
// The two tables of data/commentary/EDITORIAL.md that the generator applies:
//   <!-- characters begin --> | form | standard | reason | <!-- characters end -->
//     each form (a character, or a string such as &KR0306;者) is replaced by
//     its standard traditional form, in table order;
//   <!-- repairs begin --> | 卷 | as digitised | repaired | reason | <!-- repairs end -->
//     each 割注 column fault of 本義, written in backquotes with its two
//     blanks, is replaced by the repaired reading in the joined note;
//   <!-- placement begin --> | quoted | read as | reason | <!-- placement end -->
//     where the source quotes the classic with another character, the
//     quotation (in its context) is read as the classic's text for placing
//     the note only; what readers see is unchanged.
#include <string>
#include <string_view>
#include <vector>

namespace orlenta::commentary {

struct CharacterReading {
  std::u32string form;
  std::u32string standard;
};

struct ColumnRepair {
  std::string volume;  // "007"
  std::u32string digitised;
  std::u32string repaired;
};

struct EditorialTables {
  std::vector<CharacterReading> characters;
  std::vector<ColumnRepair> repairs;
  std::vector<CharacterReading> placement;
};

// Throws std::runtime_error on a missing table or a malformed row.
EditorialTables readEditorialTables(std::string_view markdown);

// Applies the character table to a text.
std::u32string normalised(std::u32string text, const std::vector<CharacterReading>& characters);

// Applies each reading to the text, adding to uses[i] the times row i applied.
void applyReadings(std::u32string& text, const std::vector<CharacterReading>& readings, std::vector<int>& uses);

}  // namespace orlenta::commentary
