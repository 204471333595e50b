#pragma once
// What choosing a hit of the full-text look-up opens: for a hit in a
// hexagram's texts the hexagram, as the choice routine opens it, with the tab
// page of the passage in front; for a commentary (传) or a book's paragraph
// the reader at the passage as well.

#include "store/search/text_hit.h"
#include "ui/common/hexagram_choice.h"

namespace orlenta {

// The 本卦 window's page for a passage: the line's page for a line text or
// its 小象, the judgement page for every other passage of a hexagram.
int textPageOf(const TextHit& hit);

// Whether choosing the hit opens the reader: every passage but the
// judgement, the 大象 and the line texts, which the view window shows, and
// every note (the reader shows them).
bool hitOpensReader(const TextHit& hit);

}  // namespace orlenta
