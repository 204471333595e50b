/*
 * A read-only QTextBrowser that locates passages by the named anchors reader_page writes.
 * anchorPosition scans the document for an anchor name, and passageRect, isPassageVisible and
 * scrollToPassage turn that position into a cursor rectangle in viewport coordinates. Copying puts
 * plain text only on the clipboard.
 */
#include "ui/reader/reader_text_view.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>

#include "ui/reader/reader_page.h"

namespace orlenta {

namespace {

// The document position where the anchor starts, or -1.
int anchorPosition(const QTextDocument& document, const QString& name) {
  // A linear scan of every fragment of every block; the first fragment carrying the name wins.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
      const QTextFragment piece = fragment.fragment();
      if (piece.isValid() && piece.charFormat().anchorNames().contains(name)) return piece.position();
    }
  }
  return -1;
}

}  // namespace

ReaderTextView::ReaderTextView(QWidget* parent) : QTextBrowser(parent) {
  setReadOnly(true);
  // Links are not followed, so clicking an anchor does not navigate away from the page.
  setOpenLinks(false);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
}

QRect ReaderTextView::passageRect(int seq) const {
  const int position = anchorPosition(*document(), passageAnchor(seq));
  if (position < 0) return {};
  QTextCursor cursor(document());
  cursor.setPosition(position);
  return cursorRect(cursor);
}

bool ReaderTextView::isPassageVisible(int seq) const {
  const QRect rect = passageRect(seq);
  return rect.isValid() && viewport()->rect().intersects(rect);
}

// The passage's first line a little below the top, so its heading shows too.
void ReaderTextView::scrollToPassage(int seq) {
  const int position = anchorPosition(*document(), passageAnchor(seq));
  if (position < 0) return;
  QTextCursor cursor(document());
  cursor.setPosition(position);
  const QRect rect = cursorRect(cursor);
  QScrollBar* bar = verticalScrollBar();
  // rect.top is in viewport coordinates. With an 800 px viewport and the anchor 1000 px below its
  // top, the bar moves by 800 and the anchor ends up 200 px from the top. QScrollBar clamps the
  // value to its range.
  bar->setValue(bar->value() + rect.top() - viewport()->height() / 4);
}

QMimeData* ReaderTextView::createMimeDataFromSelection() const {
  // Only text is set and no HTML, so a paste never carries the page's styling.
  auto* data = new QMimeData;
  // The paragraph separator of a selection becomes a line break.
  data->setText(textCursor().selection().toPlainText());
  return data;
}

}  // namespace orlenta
