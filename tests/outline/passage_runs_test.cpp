// A passage cut where its notes stand: 本义's inside the text, 程传's after
// the part before it, each script at its own places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "outline/passage_runs.h"

namespace orlenta::test {
namespace {

PassageNote note(int id, int passage, NoteSource source, int simplified, int traditional) {
  return {id, passage, source, traditional, simplified, "繁" + std::to_string(id), "简" + std::to_string(id)};
}

// The runs in short: text as itself, 本义 as (简N), 程传 as [简N], a marked note with *.
std::string shortForm(const std::vector<PassageRun>& runs) {
  std::string text;
  for (const PassageRun& run : runs) {
    const std::string mark = run.marked ? "*" : "";
    switch (run.kind) {
      case PassageRun::Kind::Text: text += run.text; break;
      case PassageRun::Kind::InlineNote: text += "(" + mark + run.text + ")"; break;
      case PassageRun::Kind::NoteAfter: text += "[" + mark + run.heading + ":" + run.text + "]"; break;
    }
  }
  return text;
}

TEST(PassageRunsTest, NotesStandAtTheirPlaceInTheScript) {
  Passage passage;
  passage.seq = 5;
  passage.simplified = "元亨利贞";
  passage.traditional = "元亨利貞";
  const std::vector<PassageNote> notes{
      note(1, 5, NoteSource::Chengzhuan, 2, 2), note(2, 5, NoteSource::Benyi, 2, 1),
      note(3, 5, NoteSource::Benyi, 4, 4),      note(4, 5, NoteSource::Chengzhuan, 99, 99),
      note(5, 6, NoteSource::Benyi, 1, 1),  // another passage's
  };
  const struct {
    const char* name;
    std::vector<int> shown;  // indexes into notes
    PageScript script;
    int markedNote;
    const char* expected;
  } cases[] = {
      {"no notes", {}, PageScript::Simplified, 0, "元亨利贞"},
      {"inline at one place before the block after it", {0, 1}, PageScript::Simplified, 0, "元亨(简2)[程传:简1]利贞"},
      {"in the traditional text's own places", {0, 1}, PageScript::Traditional, 0, "元(繁2)亨[程傳:繁1]利貞"},
      {"at the end and beyond it", {2, 3}, PageScript::Simplified, 0, "元亨利贞(简3)[程传:简4]"},
      {"another passage's note is left out", {4}, PageScript::Simplified, 0, "元亨利贞"},
      {"the marked note", {0, 1, 2}, PageScript::Simplified, 3, "元亨(简2)[程传:简1]利贞(*简3)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<const PassageNote*> shown;
    for (int index : c.shown) shown.push_back(&notes[static_cast<std::size_t>(index)]);
    EXPECT_EQ(shortForm(passageRuns(passage, shown, c.script, c.markedNote)), c.expected);
  }
}

// A place before an earlier note's (or below zero) stands where the text got to.
TEST(PassageRunsTest, APlaceOutOfOrderIsClampedToTheTextSoFar) {
  Passage passage;
  passage.seq = 1;
  passage.simplified = passage.traditional = "甲乙丙";
  const std::vector<PassageNote> notes{note(1, 1, NoteSource::Benyi, -3, -3), note(2, 1, NoteSource::Chengzhuan, 1, 1)};
  const std::vector<PassageRun> runs = passageRuns(passage, {&notes[0], &notes[1]}, PageScript::Simplified, 0);
  EXPECT_EQ(shortForm(runs), "(简1)甲[程传:简2]乙丙");
}

}  // namespace
}  // namespace orlenta::test
