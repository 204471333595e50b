#pragma once
// Texts and the type face in the script a window shows: the reader, its
// print-outs and every later page choose them here.

#include <QString>

#include "store/texts/passage_store.h"
#include "ui/common/reader_request.h"
#include "ui/common/reader_settings.h"

namespace orlenta {

// The serif CJK family for the script (its glyph forms follow the script).
QString readerFontFamily(ReaderScript script);

// The text of one passage in the script.
QString passageText(const Passage& passage, ReaderScript script);
// A text in the script; the simplified one where it has no traditional form.
QString scriptText(const ReaderText& text, ReaderScript script);

}  // namespace orlenta
