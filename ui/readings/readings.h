#pragma once
// Readings as a whole: the casting window and the journal window, opened
// from the main window (起卦 / Ctrl+N, 记录 / Ctrl+H). Every entry point hands
// on a typed cast: one typed in the main window's box and chosen there, one
// the casting window made (查看), one re-opened from the journal. Once the
// main window opened it, the same step follows for each: a cast the journal
// does not keep yet is saved (a re-opened one keeps its record, and so does
// the last saved one chosen again with the same text within ten minutes),
// and the reading goes to the view windows, for the reader and its
// print-out. The casting window opens with the way last used.

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "journal/cast_reading.h"
#include "journal/journal.h"
#include "model/cast_origin.h"
#include "model/casting.h"
#include "store/choice.h"
#include "ui/common/reader_settings.h"
#include "ui/readings/casting_way_file.h"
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

  // Where the way last used is kept; without it, the casting window opens
  // with its first way.
  void setCastingWayFile(CastingWayFile file) { castingWay_ = std::move(file); }

  void openCasting();
  void openJournal();

  Journal& journal();
  CastingWindow* castingWindow() const { return casting_.data(); }
  JournalWindow* journalWindow() const { return journalWindow_.data(); }

 private:
  // The way of a cast typed into the search box, as the journal names it.
  static constexpr const char* kTypedWay = "输入";

  // The one step after a cast opened: saved unless the journal keeps it,
  // then handed to the view windows.
  void opened(CastReading cast, const ChosenCast& chosen);
  // Adds the cast to the journal, giving it its time and id; false (and
  // nothing saved) for an overlong question.
  bool save(CastReading& cast, const ChosenCast& chosen);
  // The journal's last reading when the cast is it chosen again.
  std::optional<CastReading> savedAgain(const CastReading& cast);
  // 查看 in the casting window, and a reading re-opened from the journal.
  void view(const CastReading& cast);
  void reopen(const Reading& reading);
  // Opens a cast handed over whole; false when the main window opened nothing.
  bool open(CastReading cast);

  MainWindow& mainWindow_;
  HandlerGate& gate_;
  MessageBoxes& messageBoxes_;
  std::string journalPath_;
  std::string textDatabase_;
  ReaderSettingsFile readerSettings_{QString()};
  CastingWayFile castingWay_;
  std::unique_ptr<RandomSource> random_;
  Clock clock_;
  std::unique_ptr<Journal> journal_;
  QPointer<CastingWindow> casting_;
  QPointer<JournalWindow> journalWindow_;
};

}  // namespace orlenta
