// The outline of a page: a hexagram's parts in their order under their names
// (the lines named by the code, 用九 or 用六), a reading's texts alone, the
// marks, a book's chapters, notices, and the notes standing inside the text
// at their places, on hand-made pages and on the built 六十四.mdb.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "outline/page_outline.h"
#include "store/texts/note_store.h"
#include "store/texts/passage_store.h"
#include "tests/support/store_fixture.h"
#include "text/utf8.h"

namespace orlenta::test {
namespace {

// The outline in short, one entry an item: "#2 卦辞" for a heading of level 2,
// "J", "T", "I", "L3", "LI3", "Y", "YI", "W", "X", "Z", "P" for a passage
// (with "+" when marked, "!" when principal), "?" for a notice.
std::vector<std::string> shortForm(const PageOutline& outline) {
  std::vector<std::string> items;
  for (const OutlineItem& item : outline.items) {
    if (const auto* heading = std::get_if<OutlineHeading>(&item)) {
      items.push_back("#" + std::to_string(heading->level) + " " + heading->text);
    } else if (const auto* passage = std::get_if<OutlinePassage>(&item)) {
      static const char* const kinds[] = {"J", "T", "I", "L", "LI", "Y", "YI", "W", "X", "Z", "P", "O"};
      std::string entry = kinds[static_cast<int>(passage->kind)];
      if (passage->kind == PassageKind::Line || passage->kind == PassageKind::LineImage)
        entry += std::to_string(passage->position);
      if (passage->mark == PassageMark::Marked) entry += "+";
      if (passage->mark == PassageMark::Principal) entry += "!";
      items.push_back(entry);
    } else {
      items.push_back("?");
    }
  }
  return items;
}

Passage passage(int seq, PassageKind kind, int position, const std::string& text) {
  Passage made;
  made.seq = seq;
  made.hexagram = 1;
  made.kind = kind;
  made.position = position;
  made.simplified = made.traditional = text;
  return made;
}

// A hexagram with every part, its passages given out of reading order for
// the lines' 小象 (the outline puts each under its line).
HexagramPassages handMadeHexagram(const std::string& code) {
  HexagramPassages found;
  found.status = PassageReadStatus::Found;
  found.name = {7, code, "试卦", "試卦"};
  int seq = 100;
  for (PassageKind kind : {PassageKind::Judgement, PassageKind::Tuan, PassageKind::Image})
    found.passages.push_back(passage(++seq, kind, 0, "文"));
  for (int position = 6; position >= 1; --position) {
    found.passages.push_back(passage(++seq, PassageKind::LineImage, position, "象"));
    found.passages.push_back(passage(++seq, PassageKind::Line, position, "爻"));
  }
  found.passages.push_back(passage(++seq, PassageKind::YongImage, 7, "象"));
  found.passages.push_back(passage(++seq, PassageKind::Yong, 7, "用"));
  found.passages.push_back(passage(++seq, PassageKind::Wenyan, 1, "文"));
  found.passages.push_back(passage(++seq, PassageKind::Zagua, 0, "杂"));
  found.passages.push_back(passage(++seq, PassageKind::Wenyan, 2, "言"));
  return found;
}

std::vector<std::string> headingsOfLevel(const PageOutline& outline, int level) {
  std::vector<std::string> texts;
  for (const OutlineItem& item : outline.items)
    if (const auto* heading = std::get_if<OutlineHeading>(&item); heading && heading->level == level)
      texts.push_back(heading->text);
  return texts;
}

TEST(PageOutlineTest, AHexagramsPageHoldsItsPartsInReadingOrder) {
  const HexagramPassages found = handMadeHexagram("101010");
  const PageOutline outline = pageOutline({&found, {}, nullptr, nullptr}, {});
  const std::vector<std::string> expected{"#1 第七卦 试卦",
                                          "#2 卦辞",
                                          "J",
                                          "#2 彖曰",
                                          "T",
                                          "#2 象曰",
                                          "I",
                                          "#3 初九",
                                          "L1",
                                          "LI1",
                                          "#3 六二",
                                          "L2",
                                          "LI2",
                                          "#3 九三",
                                          "L3",
                                          "LI3",
                                          "#3 六四",
                                          "L4",
                                          "LI4",
                                          "#3 九五",
                                          "L5",
                                          "LI5",
                                          "#3 上六",
                                          "L6",
                                          "LI6",
                                          "#3 用六",
                                          "Y",
                                          "YI",
                                          "#2 文言",
                                          "W",
                                          "W",
                                          "#2 杂卦",
                                          "Z"};
  EXPECT_EQ(shortForm(outline), expected);
  // Each 小象 and 用六's 象 begins with 象曰：, no other passage does.
  for (const OutlineItem& item : outline.items) {
    if (const auto* shown = std::get_if<OutlinePassage>(&item)) {
      EXPECT_EQ(shown->prefix,
                shown->kind == PassageKind::LineImage || shown->kind == PassageKind::YongImage ? "象曰：" : "");
    }
  }
}

// The lines are named by the code: "1" is yang, anything else (a malformed
// or missing character) yin; 用九 when every line the code has is yang.
TEST(PageOutlineTest, TheLinesAndTheYongAreNamedByTheCode) {
  const struct {
    const char* code;
    std::vector<std::string> names;
  } cases[] = {
      {"111111", {"初九", "九二", "九三", "九四", "九五", "上九", "用九"}},
      {"000000", {"初六", "六二", "六三", "六四", "六五", "上六", "用六"}},
      {"1x1", {"初九", "六二", "九三", "六四", "六五", "上六", "用六"}},
      {"11111", {"初九", "九二", "九三", "九四", "九五", "上六", "用九"}},
      {"", {"初六", "六二", "六三", "六四", "六五", "上六", "用六"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const HexagramPassages found = handMadeHexagram(c.code);
    EXPECT_EQ(headingsOfLevel(pageOutline({&found, {}, nullptr, nullptr}, {}), 3), c.names);
  }
}

TEST(PageOutlineTest, AReadingsTextsAloneEndWithTheYongAndAreMarkedAsAsked) {
  const HexagramPassages found = handMadeHexagram("111111");
  OutlineOptions options;
  options.readingTextsOnly = true;
  options.script = PageScript::Traditional;
  options.marked = {101, 108, 109};  // 卦辞, the fourth line's 小象 and text
  options.principal = 109;
  const std::vector<std::string> expected{"#2 卦辭", "J+",      "#2 彖曰", "T",       "#2 象曰", "I",       "#3 初九",
                                          "L1",      "LI1",     "#3 九二", "L2",      "LI2",     "#3 九三", "L3",
                                          "LI3",     "#3 九四", "L4!",     "LI4+",    "#3 九五", "L5",      "LI5",
                                          "#3 上九", "L6",      "LI6",     "#3 用九", "Y",       "YI"};
  EXPECT_EQ(shortForm(pageOutline({&found, {}, nullptr, nullptr}, options)), expected);
}

TEST(PageOutlineTest, APageWhoseTextsCannotBeReadHoldsItsTitleAndANotice) {
  const struct {
    PassageReadStatus status;
    bool noPassages;
  } cases[] = {{PassageReadStatus::NoPassages, true},
               {PassageReadStatus::Unreadable, false},
               {PassageReadStatus::NotFound, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    HexagramPassages found = handMadeHexagram("111111");
    found.status = c.status;
    const PageOutline outline = pageOutline({&found, {}, nullptr, nullptr}, {});
    ASSERT_EQ(outline.items.size(), 2u);
    EXPECT_EQ(std::get<OutlineHeading>(outline.items[0]).text, "第七卦 试卦");
    EXPECT_EQ(std::get<OutlineNotice>(outline.items[1]).noPassages, c.noPassages);
  }
}

// On the built database: 乾 and 坤 each with its own 用, 既济 without, and a
// book under its title in the script with its chapters.
TEST(PageOutlineTest, TheBuiltTextsPages) {
  const PassageStore store(builtDatabasePath());
  const struct {
    int hexagram;
    const char* title;
    std::vector<std::string> lineNames;
  } cases[] = {
      {1, "第一卦 乾为天", {"初九", "九二", "九三", "九四", "九五", "上九", "用九"}},
      {2, "第二卦 坤为地", {"初六", "六二", "六三", "六四", "六五", "上六", "用六"}},
      {63, "第六十三卦 水火既济", {"初九", "六二", "九三", "六四", "九五", "上六"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hexagram);
    const HexagramPassages found = store.hexagram(c.hexagram);
    ASSERT_EQ(found.status, PassageReadStatus::Found);
    const PageOutline outline = pageOutline({&found, {}, nullptr, nullptr}, {});
    EXPECT_EQ(headingsOfLevel(outline, 1), std::vector<std::string>{c.title});
    EXPECT_EQ(headingsOfLevel(outline, 3), c.lineNames);
    const std::vector<std::string> items = shortForm(outline);
    const std::vector<std::string> opening(items.begin(), items.begin() + 9);
    EXPECT_EQ(opening, (std::vector<std::string>{"#1 " + std::string(c.title), "#2 卦辞", "J", "#2 彖曰", "T",
                                                 "#2 象曰", "I", "#3 " + c.lineNames[0], "L1"}));
  }

  OutlineOptions traditional;
  traditional.script = PageScript::Traditional;
  const BookPassages book = store.book("系辞上");
  ASSERT_EQ(book.status, PassageReadStatus::Found);
  const PageOutline outline = pageOutline({nullptr, "系辞上", &book, nullptr}, traditional);
  EXPECT_EQ(headingsOfLevel(outline, 1), std::vector<std::string>{"繫辭上"});
  const std::vector<std::string> chapters = headingsOfLevel(outline, 3);
  ASSERT_FALSE(chapters.empty());
  EXPECT_EQ(chapters.front(), "第一章");
}

// With both commentaries shown, every passage of every hexagram reads as its
// whole text once the notes are taken out, each 本义 note standing at its
// place in the script's text and each 程传 note after the text before its place.
TEST(PageOutlineTest, TheBuiltNotesStandAtTheirPlacesInTheText) {
  const PassageStore store(builtDatabasePath());
  const NoteStore noteStore(builtDatabasePath());
  std::size_t notesSeen = 0, notesOfPages = 0;
  for (int hexagram = 1; hexagram <= 64; ++hexagram) {
    const HexagramPassages found = store.hexagram(hexagram);
    ASSERT_EQ(found.status, PassageReadStatus::Found);
    const auto [first, last] = std::minmax_element(found.passages.begin(), found.passages.end(),
                                                   [](const Passage& a, const Passage& b) { return a.seq < b.seq; });
    const std::vector<PassageNote> notes = noteStore.notesOf(first->seq, last->seq);
    notesOfPages += notes.size();
    for (PageScript script : {PageScript::Simplified, PageScript::Traditional}) {
      OutlineOptions options;
      options.script = script;
      options.benyi = options.chengzhuan = true;
      const PageOutline outline = pageOutline({&found, {}, nullptr, &notes}, options);
      for (const OutlineItem& item : outline.items) {
        const auto* shown = std::get_if<OutlinePassage>(&item);
        if (!shown) continue;
        const bool traditional = script == PageScript::Traditional;
        std::string text;
        std::size_t characters = 0;
        for (const PassageRun& run : shown->runs) {
          if (run.kind == PassageRun::Kind::Text) {
            text += run.text;
            characters += codePointsOf(run.text).size();
            continue;
          }
          ++notesSeen;
          const PassageNote* note = nullptr;
          for (const PassageNote& candidate : notes)
            if (candidate.id == run.noteId) note = &candidate;
          ASSERT_NE(note, nullptr);
          EXPECT_EQ(note->passage, shown->seq);
          EXPECT_EQ(run.kind == PassageRun::Kind::InlineNote, note->source == NoteSource::Benyi);
          EXPECT_EQ(characters,
                    static_cast<std::size_t>(traditional ? note->anchorTraditional : note->anchorSimplified))
              << hexagram << " note " << note->id;
        }
        for (const Passage& source : found.passages) {
          if (source.seq != shown->seq) continue;
          EXPECT_EQ(text, traditional ? source.traditional : source.simplified);
        }
      }
    }
  }
  // Every note stands once in each script.
  EXPECT_GT(notesOfPages, 0u);
  EXPECT_EQ(notesSeen, 2 * notesOfPages);
}

}  // namespace
}  // namespace orlenta::test
