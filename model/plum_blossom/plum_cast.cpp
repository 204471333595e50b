/*
 * Turns a lunar moment, or two numbers and an hour, into a plum-blossom cast: upper and lower 先天
 * numbers and one moving line. castByTime and castByNumbers reduce their sums by remainder, with 0
 * counted as 8 for a trigram and 6 for a line. castHexagram checks the cast and builds its
 * hexagram with the single moving line, and both castDigits and plumReading start from that
 * hexagram. plumReading chooses 体 and 用 by the half that holds the moving line, compares their
 * phases, and adds the nuclear and changed trigrams.
 */
#include "model/plum_blossom/plum_cast.h"

namespace orlenta {

namespace {

// A cast is sound when both numbers name a trigram and the moving line lies in 1..6.
bool isSound(const PlumCast& cast) {
  return trigramOfNumber(cast.upper) && trigramOfNumber(cast.lower) && cast.movingLine >= 1 && cast.movingLine <= 6;
}

// 16 gives 8 and 11 gives 3. For the line, 12 gives 6 and 14 gives 2.
int trigramNumberFrom(int sum) { return sum % 8 == 0 ? 8 : sum % 8; }
int lineFrom(int sum) { return sum % 6 == 0 ? 6 : sum % 6; }

}  // namespace

PlumCast castByTime(const LunarMoment& moment) {
  const int dateSum = moment.yearBranch + moment.month + moment.day;
  const int withHour = dateSum + moment.hourBranch;
  return {trigramNumberFrom(dateSum), trigramNumberFrom(withHour), lineFrom(withHour)};
}

std::optional<PlumCast> castByNumbers(int first, int second, int hourBranch) {
  const auto inRange = [](int number) { return number >= kSmallestCastNumber && number <= kLargestCastNumber; };
  // The range check comes before any reduction, so 0 or 10000 give null rather than a cast.
  if (!inRange(first) || !inRange(second) || hourBranch < 1 || hourBranch > 12) return std::nullopt;
  return PlumCast{trigramNumberFrom(first), trigramNumberFrom(second), lineFrom(first + second + hourBranch)};
}

std::optional<Hexagram> castHexagram(const PlumCast& cast) {
  if (!isSound(cast)) return std::nullopt;
  // The lower trigram is passed first. Exactly one moving flag is then set, at the cast's line.
  Hexagram hexagram = hexagramOf(*trigramOfNumber(cast.lower), *trigramOfNumber(cast.upper));
  hexagram.moving[static_cast<std::size_t>(cast.movingLine - 1)] = true;
  return hexagram;
}

std::string castDigits(const PlumCast& cast) {
  const std::optional<Hexagram> hexagram = castHexagram(cast);
  return hexagram ? throwsOf(*hexagram) : std::string();
}

std::optional<PlumReading> plumReading(const PlumCast& cast) {
  const std::optional<Hexagram> hexagram = castHexagram(cast);
  if (!hexagram) return std::nullopt;
  const Trigram upper = hexagram->upper();
  const Trigram lower = hexagram->lower();
  const bool movesInUpper = cast.movingLine > 3;
  PlumReading reading;
  reading.body = movesInUpper ? lower : upper;
  reading.use = movesInUpper ? upper : lower;

  const Phase body = reading.body.phase;
  const Phase use = reading.use.phase;
  // Equal phases are 比和 before any cycle test is made. The chain ends with 体克用 as the remaining
  // case.
  if (body == use) reading.relation = TiYongRelation::Harmony;
  else if (generates(use, body)) reading.relation = TiYongRelation::UseGeneratesBody;
  else if (generates(body, use)) reading.relation = TiYongRelation::BodyGeneratesUse;
  else if (overcomes(use, body)) reading.relation = TiYongRelation::UseOvercomesBody;
  else reading.relation = TiYongRelation::BodyOvercomesUse;

  // The nuclear and changed trigrams both come from the hexagram that carries the moving line.
  const Hexagram nuclear = hexagram->nuclear();
  reading.nuclearLower = nuclear.lower();
  reading.nuclearUpper = nuclear.upper();
  const Hexagram changed = hexagram->changed();
  reading.changedLower = changed.lower();
  reading.changedUpper = changed.upper();
  return reading;
}

std::string relationName(TiYongRelation relation) {
  switch (relation) {
    case TiYongRelation::UseGeneratesBody: return "用生体";
    case TiYongRelation::BodyGeneratesUse: return "体生用";
    case TiYongRelation::UseOvercomesBody: return "用克体";
    case TiYongRelation::BodyOvercomesUse: return "体克用";
    case TiYongRelation::Harmony: return "比和";
  }
  // Reached only for a value outside the enum, and yields an empty string.
  return {};
}

}  // namespace orlenta
