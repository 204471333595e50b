#pragma once
// The outline of a 经传 page: what it holds, in order, in one script, for any
// format to draw (the reader's page, the printed reading). A hexagram's page:
// its title (第一卦 乾为天), 卦辞, 彖曰, 象曰, the six lines bottom to top each
// under its name (初九 …) with its 小象, 用九/用六 with its 象, 文言, 序卦,
// 杂卦. A book's page: its title and its paragraphs, each chapter under its
// name. Every passage carries the notes shown where they stand and its mark
// under the reading rule. A page whose texts cannot be read holds its title
// and a notice.

#include <string>
#include <variant>
#include <vector>

#include "outline/page_script.h"
#include "outline/passage_runs.h"
#include "store/texts/note_store.h"
#include "store/texts/passage_store.h"

namespace orlenta {

struct OutlineHeading {
  int level = 1;  // 1 the page's title, 2 a part (卦辞, 文言 …), 3 a line's or a chapter's name
  std::string text;
};

enum class PassageMark { None, Marked, Principal };

struct OutlinePassage {
  int seq = 0;
  PassageKind kind = PassageKind::Other;
  int position = 0;    // a line's 1..6, a paragraph's place in its book …, as the passage has it
  std::string prefix;  // "象曰：" before a line's 小象 and 用九/用六's 象; else empty
  PassageMark mark = PassageMark::None;
  std::vector<PassageRun> runs;
};

// The page's texts could not be shown.
struct OutlineNotice {
  bool noPassages = false;  // the database has no passages at all (else they could not be read)
  std::string text;
};

using OutlineItem = std::variant<OutlineHeading, OutlinePassage, OutlineNotice>;

struct PageOutline {
  std::vector<OutlineItem> items;
};

// What the page is made of: a hexagram's passages, or else a book's.
struct PageTexts {
  const HexagramPassages* hexagram = nullptr;
  std::string bookName;                             // when hexagram is null
  const BookPassages* book = nullptr;               // when hexagram is null
  const std::vector<PassageNote>* notes = nullptr;  // notes of the page's passages, any source; may be null
};

struct OutlineOptions {
  PageScript script = PageScript::Simplified;
  bool benyi = false;       // 本义's notes shown (inside their passage)
  bool chengzhuan = false;  // 程传's notes shown (after the part they explain)
  std::vector<int> marked;  // seqs of the passages the rule marks
  int principal = 0;        // seq of the one marked strongest (0: none)
  int markedNote = 0;       // id of a note marked (0: none)
  // A reading's texts alone: no title, and only from 卦辞 to 用九/用六's 象.
  bool readingTextsOnly = false;
};

PageOutline pageOutline(const PageTexts& texts, const OutlineOptions& options);

// A book's name in the script (系辞上 → 繫辭上 …).
std::string bookTitleIn(const std::string& book, PageScript script);

}  // namespace orlenta
