#include "ui/readings/readings.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/handler_gate.h"
#include "platform/message_boxes.h"
#include "ui/main/main_window.h"
#include "ui/readings/journal_output.h"

namespace orlenta {

namespace {

// Centred on the screen when first shown (where the window system has one);
// an open window comes forward.
template <class Window, class Make>
Window* showWindow(QPointer<Window>& slot, Make make) {
  if (!slot) {
    slot = make();
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
      const QRect screen = primary->availableGeometry();
      slot->move(screen.center() - QPoint(slot->width() / 2, slot->height() / 2));
    }
  }
  slot->showNormal();
  slot->raise();
  slot->activateWindow();
  return slot.data();
}

}  // namespace

Readings::Readings(MainWindow& mainWindow, HandlerGate& gate, MessageBoxes& messageBoxes, std::string journalPath,
                   std::unique_ptr<RandomSource> random, Clock clock)
    : mainWindow_(mainWindow),
      gate_(gate),
      messageBoxes_(messageBoxes),
      journalPath_(std::move(journalPath)),
      random_(std::move(random)),
      clock_(std::move(clock)) {
  connect(&mainWindow, &MainWindow::castingRequested, this, &Readings::openCasting);
  connect(&mainWindow, &MainWindow::journalRequested, this, &Readings::openJournal);
  // A cast chosen in the main window was typed there.
  connect(&mainWindow, &MainWindow::castChosen, this, [this](const ChosenCast& chosen) {
    CastReading typed{chosen.cast, chosen.question};
    typed.way = kTypedWay;
    opened(std::move(typed), chosen);
  });
}

Readings::~Readings() {
  delete casting_.data();
  delete journalWindow_.data();
}

Journal& Readings::journal() {
  if (!journal_) journal_ = std::make_unique<Journal>(journalPath_);
  return *journal_;
}

void Readings::openCasting() {
  if (!gate_.isOpen()) return;
  showWindow(casting_, [this] {
    auto* window = new CastingWindow(*random_);
    if (const std::optional<CastingMethod> last = castingWay_.load()) window->setMethod(*last);
    connect(window, &CastingWindow::viewRequested, this, [this, window](const CastReading& cast) {
      castingWay_.save(window->method());
      view(cast);
    });
    return window;
  });
}

void Readings::openJournal() {
  if (!gate_.isOpen()) return;
  showWindow(journalWindow_, [this] {
    auto* window = new JournalWindow(journal(), messageBoxes_);
    connect(window, &JournalWindow::reopenRequested, this, &Readings::reopen);
    if (!textDatabase_.empty()) attachReadingOutput(*window, textDatabase_, readerSettings_, messageBoxes_);
    return window;
  });
}

bool Readings::open(CastReading cast) {
  const std::optional<ChosenCast> chosen = mainWindow_.openCast(cast);
  if (!chosen) return false;
  cast.question = chosen->question;
  opened(std::move(cast), *chosen);
  return true;
}

void Readings::opened(CastReading cast, const ChosenCast& chosen) {
  if (!gate_.isOpen()) return;
  if (!cast.journalId) {
    if (std::optional<CastReading> saved = savedAgain(cast)) {
      cast = std::move(*saved);
    } else {
      if (!save(cast, chosen)) return;
      if (journalWindow_) journalWindow_->refresh();
    }
  }
  mainWindow_.hexagramChoice().castReadingKnown(cast);
}

bool Readings::save(CastReading& cast, const ChosenCast& chosen) {
  const int questionLength = ReadingsModel::characterCount(QString::fromStdString(cast.question));
  if (questionLength > kLongestQuestion) {
    messageBoxes_.show(
        QStringLiteral("所问有 %1 字，超过 %2 字，这一卦未记入记录。").arg(questionLength).arg(kLongestQuestion),
        QStringLiteral("记录"), MessageStyle::Exclamation);
    return false;
  }
  cast.castAt = clock_().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
  cast.journalId = journal().add(readingOf(cast, chosen.benName, chosen.bianName));
  return true;
}

std::optional<CastReading> Readings::savedAgain(const CastReading& cast) {
  const std::vector<Reading> last = journal().list({}, 1);
  if (last.empty()) return std::nullopt;
  const std::string now = clock_().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
  if (!repeatsSavedReading(cast, last.front(), now)) return std::nullopt;
  return castReadingOf(last.front());
}

// 查看: the cast opens as if typed, 本卦 and 变卦, and is saved; once it
// opened, the casting window has done its work (a cast the database cannot
// open leaves it open, its lines kept).
void Readings::view(const CastReading& cast) {
  if (!gate_.isOpen()) return;
  if (!open(cast)) return;
  if (casting_) casting_->close();
}

// A reading of the journal opens as typed, without being saved again, and
// is printed with the time, way and note the journal keeps.
void Readings::reopen(const Reading& reading) {
  if (!gate_.isOpen()) return;
  if (const std::optional<CastReading> cast = castReadingOf(reading)) open(*cast);
}

}  // namespace orlenta
