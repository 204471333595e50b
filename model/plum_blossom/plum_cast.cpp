#include "model/plum_blossom/plum_cast.h"

#include <array>

namespace orlenta {

namespace {

bool isSound(const PlumCast& cast) {
  return trigramOfNumber(cast.upper) && trigramOfNumber(cast.lower) && cast.movingLine >= 1 && cast.movingLine <= 6;
}

int trigramNumberFrom(int sum) { return sum % 8 == 0 ? 8 : sum % 8; }
int lineFrom(int sum) { return sum % 6 == 0 ? 6 : sum % 6; }

// The six lines, bottom first: yang true.
std::array<bool, 6> linesOf(const PlumCast& cast) {
  const Trigram lower = *trigramOfNumber(cast.lower);
  const Trigram upper = *trigramOfNumber(cast.upper);
  return {lower.yang[0], lower.yang[1], lower.yang[2], upper.yang[0], upper.yang[1], upper.yang[2]};
}

Trigram trigramAt(const std::array<bool, 6>& lines, int lowestPosition) {
  const auto at = [&](int position) { return lines[static_cast<std::size_t>(position - 1)]; };
  return trigramOfLines({at(lowestPosition), at(lowestPosition + 1), at(lowestPosition + 2)});
}

}  // namespace

PlumCast castByTime(const LunarMoment& moment) {
  const int dateSum = moment.yearBranch + moment.month + moment.day;
  const int withHour = dateSum + moment.hourBranch;
  return {trigramNumberFrom(dateSum), trigramNumberFrom(withHour), lineFrom(withHour)};
}

std::optional<PlumCast> castByNumbers(int first, int second, int hourBranch) {
  const auto inRange = [](int number) { return number >= kSmallestCastNumber && number <= kLargestCastNumber; };
  if (!inRange(first) || !inRange(second) || hourBranch < 1 || hourBranch > 12) return std::nullopt;
  return PlumCast{trigramNumberFrom(first), trigramNumberFrom(second), lineFrom(first + second + hourBranch)};
}

std::string castDigits(const PlumCast& cast) {
  if (!isSound(cast)) return {};
  const std::array<bool, 6> lines = linesOf(cast);
  std::string digits;
  for (int position = 1; position <= 6; ++position) {
    const bool yang = lines[static_cast<std::size_t>(position - 1)];
    if (position == cast.movingLine) digits += yang ? '9' : '6';
    else digits += yang ? '7' : '8';
  }
  return digits;
}

std::optional<PlumReading> plumReading(const PlumCast& cast) {
  if (!isSound(cast)) return std::nullopt;
  const Trigram upper = *trigramOfNumber(cast.upper);
  const Trigram lower = *trigramOfNumber(cast.lower);
  const bool movesInUpper = cast.movingLine > 3;
  PlumReading reading;
  reading.body = movesInUpper ? lower : upper;
  reading.use = movesInUpper ? upper : lower;

  const Phase body = reading.body.phase;
  const Phase use = reading.use.phase;
  if (body == use) reading.relation = TiYongRelation::Harmony;
  else if (generates(use, body)) reading.relation = TiYongRelation::UseGeneratesBody;
  else if (generates(body, use)) reading.relation = TiYongRelation::BodyGeneratesUse;
  else if (overcomes(use, body)) reading.relation = TiYongRelation::UseOvercomesBody;
  else reading.relation = TiYongRelation::BodyOvercomesUse;

  std::array<bool, 6> lines = linesOf(cast);
  reading.nuclearLower = trigramAt(lines, 2);
  reading.nuclearUpper = trigramAt(lines, 3);
  lines[static_cast<std::size_t>(cast.movingLine - 1)] = !lines[static_cast<std::size_t>(cast.movingLine - 1)];
  reading.changedLower = trigramAt(lines, 1);
  reading.changedUpper = trigramAt(lines, 4);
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
  return {};
}

}  // namespace orlenta
