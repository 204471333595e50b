/*
 * Maps a line's phase against its palace's phase to one of the five 六亲. It tests generating in
 * both directions, then overcoming in both directions, and lets 兄弟 take whatever remains.
 * relationName supplies the labels.
 */
#include "model/liuyao/six_relations.h"

namespace orlenta {

Relation relationOf(Phase palace, Phase line) {
  if (generates(line, palace)) return Relation::Parents;
  if (generates(palace, line)) return Relation::Offspring;
  if (overcomes(line, palace)) return Relation::Officials;
  if (overcomes(palace, line)) return Relation::Wealth;
  // Reached when none of the four tests holds, as when the two phases are the same.
  return Relation::Siblings;
}

std::string relationName(Relation relation) {
  switch (relation) {
    case Relation::Siblings: return "兄弟";
    case Relation::Parents: return "父母";
    case Relation::Offspring: return "子孙";
    case Relation::Officials: return "官鬼";
    case Relation::Wealth: return "妻财";
  }
  return {};
}

}  // namespace orlenta
