#pragma once
// A reading laid out as a text document for paper and for the long picture:
// the heading (question, time, way, throws), the figures of 本卦 and 变卦 with
// names, numbers, trigram natures and 互卦, the rule's sentence and the texts
// (卦辞, 彖, 大象, the six lines with their 小象) of the 本卦, and of the 变卦
// when the rule reads it, the passages the rule asks for marked as the reader
// marks them and the notes shown where the reader shows them; the journal's
// note; the program and the texts' attribution (with the commentaries' when
// a note is shown). A preface (the 六爻 chart) may stand before them.
// Several readings follow one another, each from a new page.

#include <QString>
#include <QStringList>
#include <QTextDocument>

#include <functional>
#include <memory>
#include <vector>

#include "store/texts/note_store.h"
#include "store/texts/passage_store.h"
#include "ui/common/reader_settings.h"
#include "ui/output/reading_sheet.h"

namespace orlenta {

// The notes shown (本义, 程传 …) of the passages firstSeq..lastSeq; they
// stand where the reader shows them: 本义's inside their passage, 程传's
// after the part they explain. None by default.
using CommentaryNotes = std::function<std::vector<PassageNote>(int firstSeq, int lastSeq)>;

// The body text's size in layout pixels; headings and notes are sized from it.
constexpr int kReadingBodyPixels = 15;

struct ReadingDocumentOptions {
  ReaderScript script = ReaderScript::Simplified;
  double textWidth = 640;  // in layout pixels (96 per inch)
  CommentaryNotes commentary;
  // Lines set before the readings in a fixed-width face, one a line as given
  // (the 六爻 chart's header and rows); none by default.
  QStringList preface;
};

// A block of the document that must stay on one page with the block after it.
bool keepsWithNext(const QTextBlock& block);

std::unique_ptr<QTextDocument> readingDocument(const PassageStore& store, const std::vector<ReadingSheet>& sheets,
                                               const ReadingDocumentOptions& options);

// "Orlenta 1.0.0.1" and where the texts come from, in the script; with the
// commentaries' source and licence when the output holds a note of theirs.
QString readingFooterText(ReaderScript script, bool withCommentary);

}  // namespace orlenta
