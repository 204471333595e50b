#pragma once
// A passage as it stands on the page with the commentaries' notes shown: its
// text cut where the notes stand, 本义's inside the text (割注) and 程传's
// each after the part of the passage it explains, the passage going on after
// it.

#include <string>
#include <vector>

#include "outline/page_script.h"
#include "store/search/passage_index.h"
#include "store/texts/note_store.h"

namespace orlenta {

struct PassageRun {
  enum class Kind {
    Text,        // a part of the passage's text (never empty)
    InlineNote,  // a note inside the text (本义)
    NoteAfter,   // a note in a block of its own after the text before it (程传)
  };
  Kind kind = Kind::Text;
  std::string text;
  int noteId = 0;       // for a note: its id
  bool marked = false;  // for a note: the one asked for
  std::string heading;  // for a note after the text: its commentary's name (程传)
};

// The runs of `passage` in the script, with `notes` (any passage's; only its
// own count) each at its place in that script: by place, at one place the
// inline note first; a place beyond the text is its end. markedNote is the id
// of a note to mark (0: none).
std::vector<PassageRun> passageRuns(const Passage& passage, const std::vector<const PassageNote*>& notes,
                                    PageScript script, int markedNote);

}  // namespace orlenta
