#pragma once
// What the 经传 reader marks for a cast: the passages 朱熹's rule asks to read
// (model/reading_rule.h) among the shown hexagram's passages, the rule's
// sentence above them, and, for any hexagram, the 互卦 under the heading.

#include <string>
#include <vector>

#include "model/derived_hexagrams.h"
#include "store/texts/passage_store.h"
#include "ui/common/reader_request.h"

namespace orlenta {

// A cast as the view windows show it: the 本卦 and its moving lines (at least one).
struct CastOnScreen {
  std::string benCode;
  MovingLines moving{};
};

// Marks in `request` the passages of `shown` (the passages of the 本卦, or of
// the 变卦 when `showsBian`) that the rule asks to read, the principal one
// strongest, and sets the rule's sentence as the request's note. A rule that
// asks only for the other hexagram's texts marks nothing here; the sentence
// then names that hexagram.
void markCastReading(ReaderRequest& request, const CastOnScreen& cast, bool showsBian,
                     const std::vector<Passage>& shown, const std::string& otherName,
                     const std::string& otherNameTraditional);

// "互卦：" and the 互卦's name in both scripts; empty when the name cannot be read.
ReaderText nuclearHeading(const PassageStore& store, const std::string& code);

}  // namespace orlenta
