#include "ui/output/reading_sheet.h"

#include "model/hexagram.h"

namespace orlenta {

std::string codeOfThrows(const std::string& digits) {
  const std::optional<Hexagram> cast = hexagramFromThrows(digits);
  return cast ? codeOf(cast->atRest()) : std::string();
}

MovingLines movingOfThrows(const std::string& digits) {
  const std::optional<Hexagram> cast = hexagramFromThrows(digits);
  return cast ? cast->moving : MovingLines{};
}

std::string throwsOf(const std::string& benCode, const MovingLines& moving) {
  if (benCode.size() != 6) return {};
  // The code's own yang test: "1" is yang, any other character yin.
  Hexagram cast{{}, moving};
  for (std::size_t i = 0; i < 6; ++i) cast.yang[i] = benCode[i] == '1';
  return throwsOf(cast);
}

ReadingSheet sheetOf(const Reading& reading) {
  ReadingSheet sheet;
  sheet.castDigits = reading.digits;
  sheet.question = reading.question;
  sheet.castAt = reading.castAt;
  sheet.note = reading.note;
  // The way, and for a 梅花 cast the lunar moment it was cast for.
  if (!reading.way.empty()) {
    sheet.way = reading.lunarDate.empty() ? reading.way : reading.way + "　" + reading.lunarDate;
  }
  return sheet;
}

int benHexagramOf(const ReadingSheet& sheet, const PassageStore& store) {
  if (sheet.castDigits.empty()) return sheet.hexagram;
  const std::string code = codeOfThrows(sheet.castDigits);
  if (code.empty()) return 0;
  const auto name = store.hexagramOfCode(code);
  return name ? name->hexagram : 0;
}

}  // namespace orlenta
