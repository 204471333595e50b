/*
 * Matches the rule's list of wanted passages against the passages on screen and records the
 * matches as marks in a ReaderRequest, with the rule's sentence in both scripts as the note.
 * nuclearHeading builds the separate 互卦 line for the heading from a hexagram code and the store's
 * names.
 */
#include "ui/common/cast_reading_marks.h"

#include "model/nuclear_hexagram.h"
#include "model/reading_rule.h"

namespace orlenta {

namespace {

// A judgement or the 用 text is matched by kind alone, while a line must also be at the wanted
// position.
bool isPassageToRead(const Passage& passage, const PassageToRead& wanted) {
  switch (wanted.kind) {
    case ReadingTextKind::Judgement: return passage.kind == PassageKind::Judgement;
    case ReadingTextKind::Line: return passage.kind == PassageKind::Line && passage.position == wanted.position;
    case ReadingTextKind::Yong: return passage.kind == PassageKind::Yong;
  }
  return false;
}

}  // namespace

void markCastReading(ReaderRequest& request, const CastOnScreen& cast, bool showsBian,
                     const std::vector<Passage>& shown, const std::string& otherName,
                     const std::string& otherNameTraditional) {
  const ReadingGuide guide = readingGuideFor(cast.benCode, cast.moving);
  const CastHexagram here = showsBian ? CastHexagram::Bian : CastHexagram::Ben;
  bool othersAsked = false;
  for (const PassageToRead& wanted : guide.passages) {
    // Passages wanted from the other hexagram cannot be marked on this page; they are only noted
    // so that the sentence can name that hexagram.
    if (wanted.hexagram != here) {
      othersAsked = true;
      continue;
    }
    for (const Passage& passage : shown) {
      if (!isPassageToRead(passage, wanted)) continue;
      request.marked.push_back(passage.seq);
      // If several shown passages match a principal entry, the last one matched becomes the
      // principal.
      if (wanted.principal) request.principal = passage.seq;
    }
  }
  request.note.simplified = "占法：" + guide.sentence;
  request.note.traditional = "占法：" + guide.sentenceTraditional;
  // The suffix is added only when the other hexagram's texts are wanted and its name is known; an
  // empty traditional name falls back to the simplified one.
  if (othersAsked && !otherName.empty()) {
    const char* where = showsBian ? "本卦" : "之卦";
    request.note.simplified += std::string("（") + where + "《" + otherName + "》）";
    request.note.traditional +=
        std::string("（") + where + "《" + (otherNameTraditional.empty() ? otherName : otherNameTraditional) + "》）";
  }
  // The markedLine of a view's current tab gives way to the cast's marks.
  if (!request.marked.empty()) request.markedLine = 0;
}

ReaderText nuclearHeading(const PassageStore& store, const std::string& code) {
  const std::string nuclear = nuclearCode(code);
  // There is no heading when the code yields no 互卦 or when the store has no name for it.
  if (nuclear.empty()) return {};
  const auto name = store.hexagramOfCode(nuclear);
  if (!name) return {};
  return {"互卦：" + name->simplified, "互卦：" + name->traditional};
}

}  // namespace orlenta
