#pragma once
// The 经传 reader: one top-level window showing a hexagram's whole text (or
// one of the five books) in simplified or traditional characters.
// - PageUp / PageDown and the two buttons go to the previous / next page in
//   reading order (the 64 hexagrams in King Wen order, then 系辞上 … 杂卦);
//   the list jumps to any of them.
// - The 简 / 繁 switch changes the passages and the window's own labels.
// - Ctrl+= (or Ctrl++), Ctrl+- and Ctrl+0 zoom in, out and back; Ctrl+wheel too.
// - The text is read-only and selectable; Ctrl+A, Ctrl+C copy plain text.
// - Esc closes the window.
// - The 注 list shows 本义's and / or 程传's notes beside the text; a request
//   with a marked note shows that note's commentary.
// The script, zoom and the window's place and size are saved in
// ReaderSettings as they change. SharedReader owns the one reader and
// decides where it opens; other code shows pages through it.

#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

#include "store/texts/note_store.h"
#include "store/texts/passage_store.h"
#include "ui/common/reader_request.h"
#include "ui/common/reader_settings.h"
#include "ui/output/reading_sheet.h"
#include "ui/reader/reader_page.h"

class QComboBox;
class QPushButton;
class QToolButton;

namespace Ui {
class ReaderWindow;
}

namespace orlenta {

class ReaderTextView;
class ReadingOutput;

class ReaderWindow : public QWidget {
  Q_OBJECT

 public:
  // The settings are read from `settingsFile` once, here, and saved to it as
  // they change. outputIcon: the output button's (the style's save icon when null).
  ReaderWindow(const PassageStore& store, ReaderSettingsFile settingsFile, QWidget* parent = nullptr,
               const QIcon& outputIcon = {});
  ~ReaderWindow() override;

  // Reads and shows the page; marked passages are highlighted and the
  // principal one (or the first marked) is scrolled into view.
  void showRequest(const ReaderRequest& request);
  // What is shown, with a line position resolved to the passages' seqs.
  const ReaderRequest& request() const { return page_.request; }
  // What is known of the cast the page reads (question, time, way …), for
  // its print-out; ignored unless the page reads a cast of the same lines.
  void setCastReading(const CastReading& cast);
  // Whether the page shows passages (false: the database has none, or cannot be read).
  bool showsPassages() const;

  ReaderScript script() const { return script_; }
  void setScript(ReaderScript script);
  int zoomStep() const { return zoomStep_; }
  void setZoomStep(int step);
  ReaderNotes shownNotes() const { return shownNotes_; }
  void setShownNotes(ReaderNotes notes);

  // Reading order: the 64 hexagrams, then the five books. False at either end.
  bool showPrevious();
  bool showNext();

  ReaderTextView* textView() const;
  QPushButton* previousButton() const;
  QPushButton* nextButton() const;
  QComboBox* pageList() const;
  QToolButton* simplifiedButton() const;
  QToolButton* traditionalButton() const;
  QComboBox* notesList() const;

  // 打印…, 导出 PDF… and 导出图片… of what the page shows (the reading of a cast, or the hexagram).
  ReadingOutput& output() const { return *output_; }

  // The settings as they would be saved now.
  ReaderSettings settings() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  struct PageRef {
    int hexagram = 0;
    std::string book;
  };
  std::vector<ReadingSheet> shownReading() const;
  void fillPageList();
  int pageIndex() const;
  bool showPageAt(int index);
  void render(bool keepScroll);
  void applyLabels();
  void resolveMarkedLine();
  void scrollToTarget();
  void saveSoon();
  void save() const;
  void loadNotes();

  const PassageStore& store_;
  const ReaderSettingsFile settingsFile_;
  NoteStore noteStore_;
  std::unique_ptr<Ui::ReaderWindow> ui_;
  std::vector<PageRef> pages_;
  std::vector<HexagramName> names_;
  ReaderPage page_;
  ReadingOutput* output_ = nullptr;
  ReaderScript script_ = ReaderScript::Simplified;
  int zoomStep_ = 0;
  ReaderNotes shownNotes_ = ReaderNotes::None;
  bool notesLoaded_ = false;
  int markedNotePassage_ = 0;  // seq of the marked note's passage, scrolled to when nothing else is
  bool scrollPending_ = false;
  QTimer saveTimer_;
};

}  // namespace orlenta
