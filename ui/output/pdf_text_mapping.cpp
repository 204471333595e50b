/*
 * Rewrites the destination codes in a PDF's bfrange and bfchar sections, in place. replacementsFor
 * builds a table from the font: each radical or stroke code whose glyph is also a unified
 * ideograph's glyph maps to that ideograph, and the tab maps to the space. withUnifiedTextMapping
 * finds each section by its keywords and passes it to rewriteSection. rewriteSection scans for
 * <HHHH> tokens with codeAt and overwrites chosen ones with writeCode, never changing the byte
 * count.
 */
#include "ui/output/pdf_text_mapping.h"

#include <QHash>
#include <QRawFont>

namespace orlenta {

namespace {

// Radicals, strokes and the tab → the character of the same glyph in the
// unified ideographs (or the space).
QHash<ushort, ushort> replacementsFor(const QFont& font) {
  // The tab entry is kept even when the raw font is invalid and no glyph table can be built.
  QHash<ushort, ushort> replacements{{0x0009, 0x0020}};
  const QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid()) return replacements;
  QString unified;
  for (char16_t c = 0x4E00; c <= 0x9FFF; ++c) unified += QChar(c);
  const QList<quint32> unifiedGlyphs = raw.glyphIndexesForString(unified);
  QHash<quint32, ushort> characterOfGlyph;
  // Characters are scanned upward and the first one holding a glyph keeps it. So when two
  // ideographs share a glyph, the lower code point names it. Glyph 0, the missing glyph, is
  // skipped.
  for (qsizetype i = 0; i < unifiedGlyphs.size(); ++i)
    if (unifiedGlyphs[i] != 0 && !characterOfGlyph.contains(unifiedGlyphs[i]))
      characterOfGlyph.insert(unifiedGlyphs[i], unified[i].unicode());
  QString radicals;
  // These are the blocks 0x2E80–0x2FDF (CJK radicals supplement and Kangxi radicals) and
  // 0x31C0–0x31EF (CJK strokes). A code is replaced only when its glyph is real and also belongs
  // to some ideograph.
  for (char16_t c = 0x2E80; c <= 0x2FDF; ++c) radicals += QChar(c);
  for (char16_t c = 0x31C0; c <= 0x31EF; ++c) radicals += QChar(c);
  const QList<quint32> radicalGlyphs = raw.glyphIndexesForString(radicals);
  for (qsizetype i = 0; i < radicalGlyphs.size(); ++i) {
    const auto found = characterOfGlyph.constFind(radicalGlyphs[i]);
    if (radicalGlyphs[i] != 0 && found != characterOfGlyph.cend()) replacements.insert(radicals[i].unicode(), *found);
  }
  return replacements;
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Reads "<HHHH>" at `at`; -1 when there is none.
int codeAt(const QByteArray& pdf, qsizetype at) {
  // All six bytes must lie inside the array, with exactly four hex digits, of either case, between
  // the brackets.
  if (at + 6 > pdf.size() || pdf[at] != '<' || pdf[at + 5] != '>') return -1;
  int value = 0;
  for (int i = 1; i <= 4; ++i) {
    const int digit = hexValue(pdf[at + i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

void writeCode(QByteArray& pdf, qsizetype at, ushort value) {
  // Upper-cased and padded to four digits, e.g. 0x20 becomes "0020", so exactly the four digits
  // between the brackets are overwritten.
  const QByteArray hex = QByteArray::number(value, 16).toUpper().rightJustified(4, '0');
  for (int i = 0; i < 4; ++i) pdf[at + 1 + i] = hex[i];
}

// In the lines of one section, the codes after the first `sources` on each
// line are characters.
void rewriteSection(QByteArray& pdf, qsizetype begin, qsizetype end, int sources,
                    const QHash<ushort, ushort>& replacements) {
  // onLine counts tokens since the last line end. In a bfchar line "<src> <2F54>" with sources 1,
  // the first token is skipped and the second becomes its ideograph if the table holds it. A
  // bfrange line has two source codes before its destination.
  int onLine = 0;
  for (qsizetype at = begin; at < end; ++at) {
    if (pdf[at] == '\n' || pdf[at] == '\r') {
      onLine = 0;
      continue;
    }
    const int code = codeAt(pdf, at);
    if (code < 0) continue;
    if (onLine++ >= sources) {
      const auto found = replacements.constFind(static_cast<ushort>(code));
      if (found != replacements.cend()) writeCode(pdf, at, *found);
    }
    // Jumps to the closing bracket; the loop's increment then moves past it.
    at += 5;
  }
}

}  // namespace

QByteArray withUnifiedTextMapping(QByteArray pdf, const QFont& font) {
  const QHash<ushort, ushort> replacements = replacementsFor(font);
  for (const auto& [open, close, sources] :
       {std::tuple{"beginbfrange", "endbfrange", 2}, std::tuple{"beginbfchar", "endbfchar", 1}}) {
    qsizetype from = 0;
    while (true) {
      const qsizetype begin = pdf.indexOf(open, from);
      if (begin < 0) break;
      const qsizetype end = pdf.indexOf(close, begin);
      // An opening keyword with no closing one ends the search for that kind of section.
      if (end < 0) break;
      rewriteSection(pdf, begin + qstrlen(open), end, sources, replacements);
      from = end;
    }
  }
  return pdf;
}

}  // namespace orlenta
