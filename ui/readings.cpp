/*
 * Connects the main window's casting, journal and chosen-cast signals to the casting and journal
 * windows and to the journal. Each window lives in a QPointer slot: it is made on its first
 * opening and brought forward on later ones. The journal is opened on its first use. The
 * reopening_ flag is set only around reopen's lookUp, so a reading opened from the journal is not
 * recorded again.
 */
#include "ui/readings.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>

#include "model/chosen_cast.h"
#include "platform/handler_gate.h"
#include "ui/main_window.h"
#include "ui/output/journal_output.h"

namespace orlenta {

namespace {

// Centred on the screen when first shown; an open window comes forward.
template <class Window, class Make>
Window* showWindow(QPointer<Window>& slot, Make make) {
  // A QPointer turns null once its window is deleted, so a window that is gone is made anew here.
  // It is centred from its own size before it is shown: a 400×300 window on a screen whose free
  // area centres at (960, 520) is moved to (760, 370).
  if (!slot) {
    slot = make();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    slot->move(screen.center() - QPoint(slot->width() / 2, slot->height() / 2));
  }
  // showNormal also restores a minimized window, so an open one comes back instead of staying
  // hidden.
  slot->showNormal();
  slot->raise();
  slot->activateWindow();
  return slot.data();
}

}  // namespace

Readings::Readings(MainWindow& mainWindow, HandlerGate& gate, MessageBoxes& messageBoxes,
                   std::string journalPath, std::unique_ptr<RandomSource> random)
    : mainWindow_(mainWindow),
      gate_(gate),
      messageBoxes_(messageBoxes),
      journalPath_(std::move(journalPath)),
      random_(std::move(random)) {
  connect(&mainWindow, &MainWindow::castingRequested, this, &Readings::openCasting);
  connect(&mainWindow, &MainWindow::journalRequested, this, &Readings::openJournal);
  connect(&mainWindow, &MainWindow::castChosen, this, &Readings::record);
}

// data() is null for a window already deleted, and deleting null does nothing.
Readings::~Readings() {
  delete casting_.data();
  delete journalWindow_.data();
}

Journal& Readings::journal() {
  // Made on the first call and kept, so every later call returns the same Journal.
  if (!journal_) journal_ = std::make_unique<Journal>(journalPath_);
  return *journal_;
}

void Readings::openCasting() {
  if (!gate_.isOpen()) return;
  showWindow(casting_, [this] {
    auto* window = new CastingWindow(*random_);
    connect(window, &CastingWindow::viewRequested, this, &Readings::view);
    return window;
  });
}

void Readings::openJournal() {
  if (!gate_.isOpen()) return;
  showWindow(journalWindow_, [this] {
    auto* window = new JournalWindow(journal(), messageBoxes_);
    connect(window, &JournalWindow::reopenRequested, this, &Readings::reopen);
    // This is decided only when a new window is made, so a database set later does not reach a
    // window already open.
    if (!textDatabase_.empty()) attachReadingOutput(*window, textDatabase_, messageBoxes_);
    return window;
  });
}

void Readings::record(const QString& searchText, const QString& itemText) {
  // While reopen's lookUp runs, reopening_ is true, so a choice it causes is not saved a second
  // time.
  if (!gate_.isOpen() || reopening_) return;
  const std::optional<ChosenCast> chosen = chosenCastFrom(searchText.toStdString(), itemText.toStdString());
  if (!chosen) return;
  Reading reading;
  // Local time, to the second, in the form yyyy-MM-dd HH:mm:ss.
  reading.castAt = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
  reading.digits = chosen->cast.digits;
  reading.question = chosen->question;
  reading.benName = chosen->benName;
  reading.bianName = chosen->bianName;
  journal().add(reading);
  if (journalWindow_) journalWindow_->refresh();
}

// 查看: the cast goes into the search box as if typed, and its choice opens
// 本卦 and 变卦 (and is saved); the casting window has done its work.
void Readings::view(const QString& searchText) {
  if (!gate_.isOpen()) return;
  mainWindow_.lookUp(searchText);
  if (casting_) casting_->close();
}

void Readings::reopen(const QString& searchText) {
  if (!gate_.isOpen()) return;
  reopening_ = true;
  mainWindow_.lookUp(searchText);
  reopening_ = false;
}

}  // namespace orlenta
