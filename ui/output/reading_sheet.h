#pragma once
// One reading as it is printed or saved: the 本卦 of a plain look-up, or a
// cast with what the journal knows of it (question, time, way, note).

#include <optional>
#include <string>
#include <vector>

#include "journal/reading.h"
#include "model/derived_hexagrams.h"
#include "store/texts/passage_store.h"

namespace orlenta {

struct ReadingSheet {
  int hexagram = 0;                // King Wen number of the 本卦 for a plain look-up
  std::string castDigits;          // the six throws, bottom first ("789678"); empty: a plain look-up
  std::string question;            // may be empty
  std::string castAt;              // "2026-12-13 22:05:31"; may be empty
  std::optional<std::string> way;  // how it was cast, when the journal knows it
  std::string note;                // the journal's note; may be empty
};

// "101010" for "789678": 7 and 9 are solid lines. Empty unless six throws 6..9.
std::string codeOfThrows(const std::string& digits);
// Moving lines of the throws (6 and 9).
MovingLines movingOfThrows(const std::string& digits);
// The throws that give a 本卦 with these moving lines: 9/7 solid, 6/8 broken.
std::string throwsOf(const std::string& benCode, const MovingLines& moving);

// A journal's reading as a sheet.
ReadingSheet sheetOf(const Reading& reading);

// The 本卦's King Wen number of the sheet; 0 when it cannot be read.
int benHexagramOf(const ReadingSheet& sheet, const PassageStore& store);

}  // namespace orlenta
