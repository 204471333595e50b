#pragma once
// The 经传 reader's page as rich text: a hexagram (heading with number and
// name, 卦辞, 彖曰, 象曰, the six lines bottom to top each with its 小象,
// 用九/用六 with its 象, 文言, 序卦, 杂卦) or a book's paragraphs, in one
// script, with marked passages. Every passage is wrapped in an anchor named
// passageAnchor(seq), so the window can scroll to it. Also the window's own
// labels in both scripts.

#include <QString>

#include "store/passage_store.h"
#include "ui/reader_request.h"
#include "ui/reader_settings.h"

namespace orlenta {

struct ReaderPage {
  ReaderRequest request;
  HexagramPassages hexagram;  // for a hexagram page
  BookPassages book;          // for a book page
};

QString passageAnchor(int seq);

// The body font's pixel size at a zoom step; headings are larger.
int readerFontPixelSize(int zoomStep);
// The serif CJK family for the script (its glyph forms follow the script).
QString readerFontFamily(ReaderScript script);

QString readerPageHtml(const ReaderPage& page, ReaderScript script, int zoomStep);

// "经传：乾为天" / "經傳：乾為天"; "经传：系辞上" for a book.
QString readerWindowTitle(const ReaderPage& page, ReaderScript script);

// The text of one passage in the script.
QString passageText(const Passage& passage, ReaderScript script);
QString scriptText(const ReaderText& text, ReaderScript script);

// A book's name in the script (系辞上 → 繫辭上 …).
QString bookTitle(const std::string& book, ReaderScript script);

// The window's labels.
struct ReaderLabels {
  QString previousHexagram, nextHexagram, previousBook, nextBook, simplified, traditional;
};
ReaderLabels readerLabels(ReaderScript script);

}  // namespace orlenta
