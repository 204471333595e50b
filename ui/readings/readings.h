#pragma once
// Readings as a whole: the casting window and the journal window, opened
// from the main window (起卦 / Ctrl+N, 记录 / Ctrl+H); every cast the main
// window's choice opens is saved in the journal; a reading opened again from
// the journal goes through the search box like a typed cast, without being
// saved a second time. What the journal keeps of the cast opened (time, way,
// lunar date) goes to the main window's choice, for the reader's print-out.

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "journal/journal.h"
#include "model/cast_origin.h"
#include "model/casting.h"
#include "store/choice.h"
#include "ui/reader/reader_settings.h"
#include "ui/readings/casting_window.h"
#include "ui/readings/journal_window.h"

namespace orlenta {

class HandlerGate;
class MainWindow;
class MessageBoxes;

// The local date and time a reading is cast at.
using Clock = std::function<QDateTime()>;

class Readings : public QObject {
  Q_OBJECT

 public:
  // A longer question is not kept: the journal is no store for pasted pages.
  static constexpr int kLongestQuestion = 500;

  // The journal file is opened at its first use. `random` gives the casting
  // window its chance, the operating system's by default; `clock` the time of
  // a reading, the system's by default.
  Readings(MainWindow& mainWindow, HandlerGate& gate, MessageBoxes& messageBoxes, std::string journalPath,
           std::unique_ptr<RandomSource> random = std::make_unique<SystemRandomSource>(),
           Clock clock = &QDateTime::currentDateTime);
  ~Readings() override;

  // The texts' database and the reader's settings file (its script), for
  // printing and saving the journal's readings; without them the journal
  // window offers neither.
  void setReadingOutput(std::string textDatabase, ReaderSettingsFile readerSettings) {
    textDatabase_ = std::move(textDatabase);
    readerSettings_ = std::move(readerSettings);
  }

  void openCasting();
  void openJournal();

  Journal& journal();
  CastingWindow* castingWindow() const { return casting_.data(); }
  JournalWindow* journalWindow() const { return journalWindow_.data(); }

 private:
  // The way of a cast typed into the search box, as the journal names it.
  static constexpr const char* kTypedWay = "输入";

  void record(const ChosenCast& chosen, const CastOrigin& origin);
  void view(const QString& searchText);
  void reopen(const Reading& reading);

  MainWindow& mainWindow_;
  HandlerGate& gate_;
  MessageBoxes& messageBoxes_;
  std::string journalPath_;
  std::string textDatabase_;
  ReaderSettingsFile readerSettings_{QString()};
  std::unique_ptr<RandomSource> random_;
  Clock clock_;
  std::unique_ptr<Journal> journal_;
  QPointer<CastingWindow> casting_;
  QPointer<JournalWindow> journalWindow_;
};

}  // namespace orlenta
