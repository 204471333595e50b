/*
 * Chooses, from a full-text hit, which view page comes to the front and whether the reader opens.
 */
#include "ui/view/text_hit_choice.h"

#include "ui/view/view_window.h"

namespace orlenta {

int textPageOf(const TextHit& hit) {
  const bool linePassage = hit.kind == PassageKind::Line || hit.kind == PassageKind::LineImage;
  // Positions outside 1..6 fall back to page 0.
  if (linePassage && hit.position >= 1 && hit.position <= 6) return ViewWindow::pageOfPosition(hit.position);
  return 0;
}

bool hitOpensReader(const TextHit& hit) { return hit.noteId != 0 || !isClassicText(hit.kind); }

}  // namespace orlenta
