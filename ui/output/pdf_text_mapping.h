#pragma once
// Qt's PDF writer names each glyph in a font's text mapping (ToUnicode) by
// the first character the font maps to that glyph. The CJK fonts give 水 and
// the radical ⽔ (U+2F54), 鬼 and ⻤ (U+2EE4) one glyph each, so the PDF's
// text would come back, and be searched, as radicals; the space glyph would
// come back as a tab. This rewrites such names to the characters the text
// uses. The mappings are written uncompressed with four hex digits per
// character, so each name is replaced in place and no offset moves.

#include <QByteArray>
#include <QFont>

namespace orlenta {

QByteArray withUnifiedTextMapping(QByteArray pdf, const QFont& font);

}  // namespace orlenta
