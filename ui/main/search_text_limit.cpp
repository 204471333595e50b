#include "ui/main/search_text_limit.h"

#include <algorithm>

namespace orlenta {

QValidator::State SearchTextLimit::validate(QString& input, int& position) const {
  if (input.size() <= kLongestText) return Acceptable;
  // Never half a character: a pair of surrogates stays whole or goes.
  qsizetype kept = kLongestText;
  if (input.at(kept - 1).isHighSurrogate()) --kept;
  input.truncate(kept);
  position = std::min(position, static_cast<int>(kept));
  emit cut();
  return Acceptable;
}

}  // namespace orlenta
