/*
 * Looks a trigram up in kTrigrams by number, lines or name, returning a copy of the matching
 * entry. Only a number outside 1..8 or an unknown name finds nothing.
 */
#include "model/trigram.h"

namespace orlenta {

std::optional<Trigram> trigramOfNumber(int number) {
  if (number < 1 || number > 8) return std::nullopt;
  return kTrigrams[static_cast<std::size_t>(number - 1)];
}

Trigram trigramOfLines(const TrigramLines& yang) {
  for (const Trigram& trigram : kTrigrams)
    if (trigram.yang == yang) return trigram;
  return kTrigrams.back();  // unreachable: the eight cover every three lines
}

std::optional<Trigram> trigramOfName(std::string_view name) {
  for (const Trigram& trigram : kTrigrams)
    if (trigram.name == name) return trigram;
  return std::nullopt;
}

}  // namespace orlenta
