#pragma once
// The 经传 reader's page as rich text: a hexagram (heading with number and
// name, 卦辞, 彖曰, 象曰, the six lines bottom to top each with its 小象,
// 用九/用六 with its 象, 文言, 序卦, 杂卦) or a book's paragraphs, in one
// script, with marked passages, drawn from the page's outline
// (outline/page_outline.h). Every passage is wrapped in an anchor named
// passageAnchor(seq), so the window can scroll to it. Also the window's own
// labels in both scripts.

#include <QString>
#include <QStringList>

#include "outline/page_outline.h"
#include "store/texts/note_store.h"
#include "store/texts/passage_store.h"
#include "ui/common/reader_request.h"
#include "ui/common/reader_settings.h"
#include "ui/common/script_text.h"

namespace orlenta {

struct ReaderPage {
  ReaderRequest request;
  HexagramPassages hexagram;  // for a hexagram page
  BookPassages book;          // for a book page
  // The commentaries' notes on the page's passages, and which of them are
  // shown: 本义's inside the passage where the source prints them (small,
  // grey, in brackets), 程传's in a block headed 程传 after the part of the
  // passage it explains, the passage going on after it.
  std::vector<PassageNote> notes;
  ReaderNotes shownNotes = ReaderNotes::None;
};

QString passageAnchor(int seq);
// The anchor of a 程传 note shown on the page (本义's lie inside their passage's anchor).
QString noteAnchor(int id);
// Whether the choice shows the source's notes.
bool showsNotesOf(ReaderNotes shown, NoteSource source);

// The body font's pixel size at a zoom step; headings are larger.
int readerFontPixelSize(int zoomStep);

// What the page holds, in the script (the notes shown, the request's marks).
PageOutline readerPageOutline(const ReaderPage& page, ReaderScript script);
QString readerPageHtml(const ReaderPage& page, ReaderScript script, int zoomStep);

// "经传：乾为天" / "經傳：乾為天"; "经传：系辞上" for a book.
QString readerWindowTitle(const ReaderPage& page, ReaderScript script);

// A book's name in the script (系辞上 → 繫辭上 …).
QString bookTitle(const std::string& book, ReaderScript script);

// The window's labels.
struct ReaderLabels {
  QString previousHexagram, nextHexagram, previousBook, nextBook, simplified, traditional;
  QString notesLabel;       // 注
  QStringList noteChoices;  // 无, 本义, 程传, 本义＋程传 in ReaderNotes order
  // What a screen reader calls the bar's controls and the text.
  QString pageListName, notesListName, outputButtonName, textName, simplifiedName, traditionalName;
};
ReaderLabels readerLabels(ReaderScript script);

}  // namespace orlenta
