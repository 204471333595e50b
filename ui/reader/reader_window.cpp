/*
 * ReaderWindow shows one page at a time, a hexagram or a book, taken from pages_: all hexagrams in
 * the store's order, then the books. showRequest loads the page's passages, resolves a marked
 * line, may widen the note choice for a marked note, loads the notes and calls render. render
 * rebuilds the HTML, title and labels, then either keeps the scroll fraction or scrolls to the
 * request's target. Changes of script, zoom or notes re-render with the scroll kept and save at
 * once. Moves and resizes save through a 400 ms single-shot timer, flushed on close. An event
 * filter makes PageUp/PageDown turn pages and Ctrl+wheel zoom.
 */
#include "ui/reader/reader_window.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

#include "ui/output/reading_output.h"
#include "ui/reader/reader_text_view.h"
#include "ui_reader_window.h"

namespace orlenta {

ReaderWindow::ReaderWindow(const PassageStore& store, ReaderSettingsFile settingsFile, QWidget* parent,
                           const QIcon& outputIcon)
    : QWidget(parent, Qt::Window),
      store_(store),
      settingsFile_(std::move(settingsFile)),
      noteStore_(store.databasePath()),
      ui_(std::make_unique<Ui::ReaderWindow>()) {
  ui_->setupUi(this);
  setAttribute(Qt::WA_DeleteOnClose);
  // Settings are read once here. After that, the window's own state is what settings() writes
  // back.
  const ReaderSettings saved = settingsFile_.load();
  script_ = saved.script;
  zoomStep_ = saved.zoomStep;
  shownNotes_ = saved.notes;

  names_ = store_.hexagramNames();
  // Navigation depends on this order: index-based previous and next walk from the last hexagram
  // straight into the first book.
  for (const HexagramName& name : names_) pages_.push_back({name.hexagram, {}});
  for (const std::string& book : PassageStore::bookNames()) pages_.push_back({0, book});
  fillPageList();

  (script_ == ReaderScript::Traditional ? ui_->traditionalButton : ui_->simplifiedButton)->setChecked(true);
  connect(ui_->simplifiedButton, &QToolButton::clicked, this, [this] { setScript(ReaderScript::Simplified); });
  connect(ui_->traditionalButton, &QToolButton::clicked, this, [this] { setScript(ReaderScript::Traditional); });
  connect(ui_->previousButton, &QPushButton::clicked, this, [this] { showPrevious(); });
  connect(ui_->nextButton, &QPushButton::clicked, this, [this] { showNext(); });
  connect(ui_->notesList, &QComboBox::activated, this,
          [this](int index) { setShownNotes(static_cast<ReaderNotes>(std::clamp(index, 0, 3))); });
  connect(ui_->pageList, &QComboBox::activated, this, [this](int index) {
    // Choosing the page already shown does nothing, so its scroll position is not reset.
    if (index != pageIndex()) showPageAt(index);
  });

  // Each shortcut uses window context, so it works whichever child has the focus. Ctrl+= and
  // Ctrl++ both zoom in, and Ctrl+0 returns to step 0.
  const auto zoomKey = [this](const QKeySequence& keys, auto action) {
    auto* shortcut = new QShortcut(keys, this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, action);
  };
  zoomKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { setZoomStep(zoomStep_ + 1); });
  zoomKey(QKeySequence(Qt::CTRL | Qt::Key_Plus), [this] { setZoomStep(zoomStep_ + 1); });
  zoomKey(QKeySequence(Qt::CTRL | Qt::Key_Minus), [this] { setZoomStep(zoomStep_ - 1); });
  zoomKey(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { setZoomStep(0); });

  // Filters on both widgets: key presses reach the view, wheel events its viewport.
  ui_->textView->installEventFilter(this);
  ui_->textView->viewport()->installEventFilter(this);
  ui_->textView->setFocus();

  output_ = new ReadingOutput(
      *this, store_.databasePath(), nullptr, [this] { return shownReading(); }, [this] { return script_; });
  QToolButton* outputButton = output_->makeBarButton(this, outputIcon);
  // The output button goes just before the simplified-script button.
  ui_->toolbarLayout->insertWidget(ui_->toolbarLayout->indexOf(ui_->simplifiedButton), outputButton);
  // The bar's controls take the focus from Tab only (reader_window.ui; a click
  // leaves it in the text, where PageUp and PageDown turn pages): the keyboard
  // reaches them all in the order they stand, then the notes list and the text.
  QWidget* const order[] = {ui_->previousButton,   ui_->nextButton,        ui_->pageList,  outputButton,
                            ui_->simplifiedButton, ui_->traditionalButton, ui_->notesList, ui_->textView};
  // Links each widget to the next in the array, so Tab follows the array order.
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
  // What is printed carries the notes the reader shows, where it shows them.
  output_->setCommentary([this](int firstSeq, int lastSeq) {
    // The printed range's notes are read fresh from noteStore_, not taken from page_.notes. They
    // are filtered by the current choice, and None yields an empty list.
    std::vector<PassageNote> shown;
    if (shownNotes_ == ReaderNotes::None) return shown;
    for (PassageNote& note : noteStore_.notesOf(firstSeq, lastSeq))
      if (showsNotesOf(shownNotes_, note.source)) shown.push_back(std::move(note));
    return shown;
  });

  saveTimer_.setSingleShot(true);
  // Bursts of moves and resizes within 400 ms end in a single save.
  saveTimer_.setInterval(400);
  connect(&saveTimer_, &QTimer::timeout, this, [this] { save(); });
  applyLabels();
}

ReaderWindow::~ReaderWindow() {
  // Saves only when a timed save is still pending. After closeEvent the timer is stopped, so
  // nothing is saved twice.
  if (saveTimer_.isActive()) save();
}

void ReaderWindow::showRequest(const ReaderRequest& request) {
  // Resets the page. notesLoaded_ is cleared so the new page's notes are read.
  page_ = ReaderPage{request, {}, {}, {}, shownNotes_};
  notesLoaded_ = false;
  if (request.hexagram != 0) page_.hexagram = store_.hexagram(request.hexagram);
  else page_.book = store_.book(request.book);
  // Must run after the hexagram's passages are loaded, since it searches them.
  resolveMarkedLine();
  markedNotePassage_ = 0;
  if (request.markedNote != 0) {
    // The marked note's commentary is shown, beside the one already shown.
    const PassageNote marked = noteStore_.note(request.markedNote);
    markedNotePassage_ = marked.passage;
    if (marked.id != 0 && !showsNotesOf(shownNotes_, marked.source)) {
      const ReaderNotes only = marked.source == NoteSource::Benyi ? ReaderNotes::Benyi : ReaderNotes::Chengzhuan;
      // Widens the choice rather than replacing it: None plus a marked 程传 note gives Chengzhuan;
      // Benyi plus a marked 程传 note gives Both.
      shownNotes_ = shownNotes_ == ReaderNotes::None ? only : ReaderNotes::Both;
      page_.shownNotes = shownNotes_;
      // Saved at once so the widened choice persists.
      save();
    }
  }
  // Runs after the choice may have been widened, so the marked note's commentary is among the
  // notes read.
  loadNotes();
  render(false);
}

// The notes of the page's passages, read once a commentary is shown.
void ReaderWindow::loadNotes() {
  // Notes are read at most once per page and only while a commentary is shown. Switching from None
  // later loads them through setShownNotes.
  if (notesLoaded_ || shownNotes_ == ReaderNotes::None) return;
  const std::vector<Passage>& passages = page_.request.hexagram != 0 ? page_.hexagram.passages : page_.book.paragraphs;
  if (!passages.empty()) {
    // The seq range runs from the lowest to the highest seq, so passages need not be in seq order.
    // A page without passages keeps no notes but still counts as loaded.
    const auto [first, last] = std::minmax_element(passages.begin(), passages.end(),
                                                   [](const Passage& a, const Passage& b) { return a.seq < b.seq; });
    page_.notes = noteStore_.notesOf(first->seq, last->seq);
  }
  notesLoaded_ = true;
}

void ReaderWindow::setShownNotes(ReaderNotes notes) {
  const QSignalBlocker block(ui_->notesList);
  // The list is synced even when the choice is unchanged, with its signals blocked so the change
  // is not handled again.
  ui_->notesList->setCurrentIndex(static_cast<int>(notes));
  if (notes == shownNotes_) return;
  shownNotes_ = notes;
  page_.shownNotes = notes;
  loadNotes();
  render(true);
  save();
}

// A line position becomes the seqs of its text (principal) and its 小象.
void ReaderWindow::resolveMarkedLine() {
  ReaderRequest& request = page_.request;
  // Skipped when no line is marked or a principal passage was already given.
  if (request.markedLine == 0 || request.principal != 0) return;
  // Position 7 stands for 用九/用六, whose kinds are Yong and YongImage.
  const bool yong = request.markedLine == 7;
  for (const Passage& passage : page_.hexagram.passages) {
    if (passage.position != request.markedLine) continue;
    if (passage.kind == (yong ? PassageKind::Yong : PassageKind::Line)) request.principal = passage.seq;
    if (passage.kind == (yong ? PassageKind::YongImage : PassageKind::LineImage)) request.marked.push_back(passage.seq);
  }
  // The principal passage is marked too, after its 小象.
  if (request.principal != 0) request.marked.push_back(request.principal);
}

bool ReaderWindow::showsPassages() const {
  return page_.request.hexagram != 0 ? page_.hexagram.status == PassageReadStatus::Found
                                     : page_.book.status == PassageReadStatus::Found;
}

void ReaderWindow::setScript(ReaderScript script) {
  (script == ReaderScript::Traditional ? ui_->traditionalButton : ui_->simplifiedButton)->setChecked(true);
  // The buttons are synced before the early return, so clicking the checked button leaves it
  // checked.
  if (script == script_) return;
  script_ = script;
  // The output is told of the new script before the page is redrawn in it.
  output_->showScript();
  fillPageList();
  render(true);
  save();
}

void ReaderWindow::setZoomStep(int step) {
  // Same clamp as readerFontPixelSize, so a step beyond the range neither re-renders nor saves.
  step = std::clamp(step, ReaderSettings::kMinZoomStep, ReaderSettings::kMaxZoomStep);
  if (step == zoomStep_) return;
  zoomStep_ = step;
  render(true);
  save();
}

// A hexagram page is matched by number; a book page by name among book entries only. Returns -1
// when the page is not in the list.
int ReaderWindow::pageIndex() const {
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const PageRef& ref = pages_[i];
    if (page_.request.hexagram != 0 ? ref.hexagram == page_.request.hexagram
                                    : ref.hexagram == 0 && ref.book == page_.request.book)
      return static_cast<int>(i);
  }
  return -1;
}

bool ReaderWindow::showPageAt(int index) {
  if (index < 0 || index >= static_cast<int>(pages_.size())) return false;
  const PageRef& ref = pages_[static_cast<std::size_t>(index)];
  showRequest(ref.hexagram != 0 ? ReaderRequest::forHexagram(ref.hexagram) : ReaderRequest::forBook(ref.book));
  return true;
}

bool ReaderWindow::showPrevious() {
  const int index = pageIndex();
  // -1 or 0 gives false, so there is no previous page for the first page or an unlisted one.
  return index > 0 && showPageAt(index - 1);
}

bool ReaderWindow::showNext() {
  const int index = pageIndex();
  // On the last page, index + 1 is out of range and showPageAt returns false.
  return index >= 0 && showPageAt(index + 1);
}

void ReaderWindow::setCastReading(const CastReading& cast) {
  // The cast details are replaced only when the shown request already has a cast with the same
  // lines; otherwise the call is ignored.
  if (page_.request.cast && sameLines(page_.request.cast->cast, cast.cast)) page_.request.cast = cast;
}

std::vector<ReadingSheet> ReaderWindow::shownReading() const {
  // Book pages and hexagrams whose passages were not found give no sheet, and render then makes
  // output unavailable.
  if (page_.request.hexagram == 0 || !showsPassages()) return {};
  const ReaderRequest& request = page_.request;
  // A cast is printed with what is known of it; a look-up as the hexagram alone.
  ReadingSheet sheet = request.cast ? sheetOf(readingOf(*request.cast, {}, {})) : ReadingSheet{};
  // The number is set for a cast too, since sheetOf leaves it at 0.
  sheet.hexagram = request.hexagram;
  return {sheet};
}

void ReaderWindow::render(bool keepScroll) {
  QScrollBar* bar = ui_->textView->verticalScrollBar();
  // Taken before setHtml resets the bar. Value 300 of maximum 1200 gives 0.25; if the new maximum
  // is 1600, the bar is set to 400.
  const double fraction = bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 0.0;
  ui_->textView->setHtml(readerPageHtml(page_, script_, zoomStep_));
  setWindowTitle(readerWindowTitle(page_, script_));
  output_->setAvailable(!shownReading().empty());
  applyLabels();
  if (keepScroll) {
    bar->setValue(static_cast<int>(fraction * bar->maximum() + 0.5));
    scrollPending_ = false;
  } else {
    // Stays pending so showEvent and resizeEvent scroll again once the window is laid out at its
    // real size.
    scrollPending_ = true;
    scrollToTarget();
  }
}

void ReaderWindow::scrollToTarget() {
  // The request's scroll target first, then the marked note's passage, otherwise the top.
  const int target = page_.request.scrollTarget() != 0 ? page_.request.scrollTarget() : markedNotePassage_;
  if (target != 0) ui_->textView->scrollToPassage(target);
  else ui_->textView->verticalScrollBar()->setValue(0);
}

// The pages' names in the script; a script switch renames the items in place
// rather than making the list anew.
void ReaderWindow::fillPageList() {
  QComboBox* list = ui_->pageList;
  const QSignalBlocker block(list);
  // When the counts match, the items are renamed in place and the selection is kept. The first
  // call clears and fills the list.
  const bool rename = list->count() == static_cast<int>(pages_.size());
  if (!rename) list->clear();
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    const PageRef& ref = pages_[i];
    QString item;
    if (ref.hexagram != 0) {
      // The find always succeeds, since every hexagram page in pages_ was built from names_.
      const auto name = std::find_if(names_.begin(), names_.end(),
                                     [&ref](const HexagramName& n) { return n.hexagram == ref.hexagram; });
      const std::string& text = script_ == ReaderScript::Traditional ? name->traditional : name->simplified;
      // For example "1 " followed by the name in the current script.
      item = QStringLiteral("%1 %2").arg(ref.hexagram).arg(QString::fromStdString(text));
    } else {
      item = bookTitle(ref.book, script_);
    }
    if (!rename) list->addItem(item);
    else if (list->itemText(static_cast<int>(i)) != item) list->setItemText(static_cast<int>(i), item);
  }
}

void ReaderWindow::applyLabels() {
  const ReaderLabels labels = readerLabels(script_);
  // A page with hexagram 0 and a non-empty book name uses the book navigation labels.
  const bool book = page_.request.hexagram == 0 && !page_.request.book.empty();
  ui_->previousButton->setText(book ? labels.previousBook : labels.previousHexagram);
  ui_->nextButton->setText(book ? labels.nextBook : labels.nextHexagram);
  ui_->simplifiedButton->setText(labels.simplified);
  ui_->traditionalButton->setText(labels.traditional);
  ui_->notesLabel->setText(labels.notesLabel);
  // A list's name on Linux is its current item; what it is for is its description.
  ui_->pageList->setAccessibleName(labels.pageListName);
  ui_->pageList->setAccessibleDescription(labels.pageListName);
  ui_->notesList->setAccessibleName(labels.notesListName);
  ui_->notesList->setAccessibleDescription(labels.notesListName);
  ui_->textView->setAccessibleName(labels.textName);
  ui_->simplifiedButton->setAccessibleName(labels.simplifiedName);
  ui_->traditionalButton->setAccessibleName(labels.traditionalName);
  // Found by object name, so the accessible name is set only when a child tool button carries that
  // name.
  if (auto* output = findChild<QToolButton*>(QStringLiteral("outputButton")))
    output->setAccessibleName(labels.outputButtonName);
  {
    const QSignalBlocker blockNotes(ui_->notesList);
    // The four choices are added on the first call and renamed on script switches.
    if (ui_->notesList->count() != labels.noteChoices.size()) {
      ui_->notesList->clear();
      ui_->notesList->addItems(labels.noteChoices);
    } else {
      for (int i = 0; i < labels.noteChoices.size(); ++i) ui_->notesList->setItemText(i, labels.noteChoices[i]);
    }
    // Follows shownNotes_, which showRequest may have widened.
    ui_->notesList->setCurrentIndex(static_cast<int>(shownNotes_));
  }
  const int index = pageIndex();
  const QSignalBlocker block(ui_->pageList);
  // An index of -1 leaves the list with no current item.
  ui_->pageList->setCurrentIndex(index);
  ui_->previousButton->setEnabled(index > 0);
  // Enabled exactly when showPrevious and showNext would succeed.
  ui_->nextButton->setEnabled(index >= 0 && index + 1 < static_cast<int>(pages_.size()));
}

ReaderTextView* ReaderWindow::textView() const { return ui_->textView; }
QPushButton* ReaderWindow::previousButton() const { return ui_->previousButton; }
QPushButton* ReaderWindow::nextButton() const { return ui_->nextButton; }
QComboBox* ReaderWindow::pageList() const { return ui_->pageList; }
QToolButton* ReaderWindow::simplifiedButton() const { return ui_->simplifiedButton; }
QToolButton* ReaderWindow::traditionalButton() const { return ui_->traditionalButton; }
QComboBox* ReaderWindow::notesList() const { return ui_->notesList; }

ReaderSettings ReaderWindow::settings() const {
  ReaderSettings settings;
  settings.script = script_;
  settings.zoomStep = zoomStep_;
  settings.notes = shownNotes_;
  // The outer frame's top-left with the client size. A hidden window keeps the stored geometry
  // instead of writing a position it does not have.
  if (isVisible()) settings.geometry = QRect(frameGeometry().topLeft(), size());
  else settings.geometry = settingsFile_.load().geometry;
  return settings;
}

void ReaderWindow::save() const { settingsFile_.save(settings()); }

void ReaderWindow::saveSoon() {
  // Moves and resizes before the window is shown are not saved.
  if (isVisible()) saveTimer_.start();
}

// PageUp / PageDown turn pages even while the text has the focus; Ctrl+wheel zooms.
bool ReaderWindow::eventFilter(QObject* watched, QEvent* event) {
  // ShortcutOverride is accepted too so no shortcut takes PageUp/PageDown. Only KeyPress turns a
  // page, so one press turns one page.
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool pageKey =
        (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) && key->modifiers() == Qt::NoModifier;
    if (pageKey) {
      if (event->type() == QEvent::KeyPress) {
        key->key() == Qt::Key_PageUp ? showPrevious() : showNext();
      }
      event->accept();
      return true;
    }
  }
  if (event->type() == QEvent::Wheel && watched == ui_->textView->viewport()) {
    const auto* wheel = static_cast<QWheelEvent*>(event);
    if (wheel->modifiers() & Qt::ControlModifier) {
      // One zoom step per event whatever the delta's size. A Ctrl event with no vertical delta is
      // still consumed and does not scroll.
      if (wheel->angleDelta().y() != 0) setZoomStep(zoomStep_ + (wheel->angleDelta().y() > 0 ? 1 : -1));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void ReaderWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // An auto-repeated Escape is swallowed without closing.
    if (!event->isAutoRepeat()) close();
    return;
  }
  // Covers key presses reaching the window itself rather than the filtered text view.
  if ((event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown) && event->modifiers() == Qt::NoModifier) {
    event->key() == Qt::Key_PageUp ? showPrevious() : showNext();
    return;
  }
  QWidget::keyPressEvent(event);
}

void ReaderWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (scrollPending_) {
    // Once the window has its size the page is laid out anew.
    QTimer::singleShot(0, this, [this] {
      if (scrollPending_) scrollToTarget();
      scrollPending_ = false;
    });
  }
}

void ReaderWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  saveSoon();
}

void ReaderWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Each resize while a scroll is pending scrolls again, so the target stays put as the layout
  // changes.
  if (scrollPending_) scrollToTarget();
  saveSoon();
}

void ReaderWindow::closeEvent(QCloseEvent* event) {
  // The timer is stopped before saving directly, so the destructor finds no save pending.
  saveTimer_.stop();
  save();
  QWidget::closeEvent(event);
}

}  // namespace orlenta
