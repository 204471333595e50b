#include "ui/output/reading_sheet.h"

namespace orlenta {

namespace {

bool validThrows(const std::string& digits) {
  if (digits.size() != 6) return false;
  for (char digit : digits)
    if (digit < '6' || digit > '9') return false;
  return true;
}

}  // namespace

std::string codeOfThrows(const std::string& digits) {
  if (!validThrows(digits)) return {};
  std::string code;
  for (char digit : digits) code += digit == '7' || digit == '9' ? '1' : '0';
  return code;
}

MovingLines movingOfThrows(const std::string& digits) {
  MovingLines moving{};
  if (!validThrows(digits)) return moving;
  for (std::size_t i = 0; i < 6; ++i) moving[i] = digits[i] == '6' || digits[i] == '9';
  return moving;
}

std::string throwsOf(const std::string& benCode, const MovingLines& moving) {
  if (benCode.size() != 6) return {};
  std::string digits;
  for (std::size_t i = 0; i < 6; ++i) {
    const bool yang = benCode[i] == '1';
    digits += moving[i] ? (yang ? '9' : '6') : (yang ? '7' : '8');
  }
  return digits;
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
