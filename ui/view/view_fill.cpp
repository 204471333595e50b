/*
 * Looks up a hexagram's line texts and judgement, then writes them into a view window in a fixed
 * order: line pictures and names, title and line texts, judgement, trigram natures. The fill stops
 * at the first lookup that found nothing and returns false, leaving the later steps undone.
 */
#include "ui/view/view_fill.h"

#include "model/hexagram_code.h"
#include "store/text_store.h"
#include "ui/view/view_window.h"

namespace orlenta {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// Lines bottom first: name label, page caption (pages 1..6; page 0 "卦辞" is
// never written, the current page stays), picture.
void showLines(ViewWindow& window, const std::string& code) {
  const LineList lines = lineListFromCode(code);
  for (int position = 1; position <= 6; ++position) {
    const bool yang = isYangAt(lines, position);
    window.showLine(position, text(linePositionName(position, yang)), yang);
  }
}

// Written from the top line down, each with the same prefix.
void showLineTexts(ViewWindow& window, const LineTexts& texts) {
  const QString prefix = QStringLiteral("爻辞：");
  window.setLineText(6, prefix + text(texts.上爻爻辞));
  window.setLineText(5, prefix + text(texts.五爻爻辞));
  window.setLineText(4, prefix + text(texts.四爻爻辞));
  window.setLineText(3, prefix + text(texts.三爻爻辞));
  window.setLineText(2, prefix + text(texts.二爻爻辞));
  window.setLineText(1, prefix + text(texts.初爻爻辞));
}

}  // namespace

ViewLookups lookUpViewTexts(TextStore& store, const std::string& code) {
  LookupResult<LineTexts> lineTexts = store.ReadLineTexts(code);
  // When the line texts fail, the judgement is not read at all.
  if (!lineTexts) {
    // Copied first, because lineTexts is moved from in the same braced list.
    const LookupFailure failure = lineTexts.failure;
    return {std::move(lineTexts), failure};
  }
  LookupResult<std::string> judgement = store.ReadJudgement(code);
  return {std::move(lineTexts), std::move(judgement)};
}

bool fillViewContents(ViewWindow& window, const QString& captionPrefix, const std::string& code,
                      const ViewLookups& found) {
  // The lines come from the code alone, so they show even when neither lookup found anything.
  showLines(window, code);

  // The title stays as it was when the line texts are missing.
  if (!found.lineTexts) return false;
  window.setWindowTitle(captionPrefix + text(found.lineTexts->名称));
  showLineTexts(window, *found.lineTexts);

  if (!found.judgement) return false;
  window.setJudgement(QStringLiteral("卦辞：") + text(*found.judgement));

  window.setNatures(text(upperNature(code)), text(lowerNature(code)));
  return true;
}

}  // namespace orlenta
