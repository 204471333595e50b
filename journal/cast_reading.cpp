#include "journal/cast_reading.h"

namespace orlenta {

std::optional<CastReading> castReadingOf(const Reading& reading) {
  // Six digits exactly: the journal keeps no names after them.
  const std::optional<CoinCast> cast = reading.digits.size() == 6 ? coinCastIn(reading.digits) : std::nullopt;
  if (!cast) return std::nullopt;
  CastReading value{*cast, reading.question};
  value.way = reading.way;
  value.lunarDate = reading.lunarDate;
  value.castAt = reading.castAt;
  value.journalId = reading.id;
  value.note = reading.note;
  return value;
}

Reading readingOf(const CastReading& cast, std::string benName, std::string bianName) {
  Reading reading;
  reading.id = cast.journalId.value_or(0);
  reading.castAt = cast.castAt;
  reading.digits = cast.cast.digits();
  reading.question = cast.question;
  reading.benName = std::move(benName);
  reading.bianName = std::move(bianName);
  reading.note = cast.note;
  reading.way = cast.way;
  reading.lunarDate = cast.lunarDate;
  return reading;
}

}  // namespace orlenta
