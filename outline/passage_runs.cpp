/*
 * Cuts a passage's text in one script at its notes' anchors, giving alternating text runs and note
 * runs. Notes belonging to other passages are dropped, and the rest are sorted by anchor. The text
 * is split as code points, so anchors count characters, not UTF-8 bytes.
 */
#include "outline/passage_runs.h"

#include <algorithm>

#include "text/utf8.h"

namespace orlenta {

std::vector<PassageRun> passageRuns(const Passage& passage, const std::vector<const PassageNote*>& notes,
                                    PageScript script, int markedNote) {
  const bool traditional = script == PageScript::Traditional;
  const auto placeOf = [traditional](const PassageNote& note) {
    // A negative anchor counts as 0, placing the note before the text.
    return static_cast<std::size_t>(std::max(0, traditional ? note.anchorTraditional : note.anchorSimplified));
  };
  std::vector<const PassageNote*> own;
  for (const PassageNote* note : notes)
    if (note->passage == passage.seq) own.push_back(note);
  // At one place 本义 sorts before 程传. Other ties keep their input order because the sort is stable.
  std::stable_sort(own.begin(), own.end(), [&](const PassageNote* a, const PassageNote* b) {
    if (placeOf(*a) != placeOf(*b)) return placeOf(*a) < placeOf(*b);
    return a->source == NoteSource::Benyi && b->source != NoteSource::Benyi;
  });

  const std::u32string characters = codePointsOf(traditional ? passage.traditional : passage.simplified);
  std::vector<PassageRun> runs;
  std::size_t done = 0;
  // Emits only non-empty text, which keeps Text runs from ever being empty, and moves done to end.
  const auto textUpTo = [&](std::size_t end) {
    if (end > done) runs.push_back({PassageRun::Kind::Text, utf8Of(characters.substr(done, end - done)), 0, false, {}});
    done = end;
  };
  for (const PassageNote* note : own) {
    // Clamping keeps a note from reaching back before the text already emitted or past the end.
    // With 10 characters and anchors 4 and 20, the runs are text 0..4, the first note, text 4..10,
    // and the second note.
    textUpTo(std::clamp(placeOf(*note), done, characters.size()));
    const bool inside = note->source == NoteSource::Benyi;
    // A note is marked only when its id is nonzero and equals markedNote. Only 程传 runs carry a
    // heading.
    runs.push_back({inside ? PassageRun::Kind::InlineNote : PassageRun::Kind::NoteAfter,
                    traditional ? note->traditional : note->simplified, note->id,
                    note->id != 0 && note->id == markedNote,
                    inside        ? std::string()
                    : traditional ? "程傳"
                                  : "程传"});
  }
  // The rest of the text after the last note; nothing when a note already stands at the end.
  textUpTo(characters.size());
  return runs;
}

}  // namespace orlenta
