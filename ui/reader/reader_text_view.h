#pragma once
// The reader's text: read-only, selectable with mouse and keyboard, and
// copied as plain text only (Ctrl+C, Ctrl+A then Ctrl+C).

#include <QTextBrowser>

namespace orlenta {

class ReaderTextView : public QTextBrowser {
  Q_OBJECT

 public:
  explicit ReaderTextView(QWidget* parent = nullptr);

  // Where the passage's anchor is, in viewport coordinates; empty when the page has no such passage.
  QRect passageRect(int seq) const;
  bool isPassageVisible(int seq) const;
  void scrollToPassage(int seq);

 protected:
  QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace orlenta
