/*
 * Picks the font family and the passage or reader text for a script; every script but Traditional
 * is treated as simplified.
 */
#include "ui/common/script_text.h"

namespace orlenta {

namespace {

bool traditional(ReaderScript script) { return script == ReaderScript::Traditional; }

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QString readerFontFamily(ReaderScript script) {
  return traditional(script) ? QStringLiteral("Noto Serif CJK TC") : QStringLiteral("Noto Serif CJK SC");
}

QString passageText(const Passage& passage, ReaderScript script) {
  return q(traditional(script) ? passage.traditional : passage.simplified);
}

QString scriptText(const ReaderText& text, ReaderScript script) {
  // An empty traditional form falls back to the simplified text, while passageText returns
  // whichever form the passage holds.
  return q(traditional(script) && !text.traditional.empty() ? text.traditional : text.simplified);
}

}  // namespace orlenta
