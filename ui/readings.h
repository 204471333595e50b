#pragma once
// Readings as a whole: the casting window and the journal window, opened
// from the main window (起卦 / Ctrl+N, 记录 / Ctrl+H); every cast the main
// window's choice opens is saved in the journal; a reading opened again from
// the journal goes through the search box like a typed cast, without being
// saved a second time.

#include <QObject>
#include <QPointer>
#include <memory>
#include <string>

#include "journal/journal.h"
#include "model/casting.h"
#include "ui/casting_window.h"
#include "ui/journal_window.h"

namespace orlenta {

class HandlerGate;
class MainWindow;
class MessageBoxes;

class Readings : public QObject {
  Q_OBJECT

 public:
  // The journal file is opened at its first use. `random` gives the casting
  // window its chance; the operating system's by default.
  Readings(MainWindow& mainWindow, HandlerGate& gate, MessageBoxes& messageBoxes, std::string journalPath,
           std::unique_ptr<RandomSource> random = std::make_unique<SystemRandomSource>());
  ~Readings() override;

  // The texts' database, for printing and saving the journal's readings;
  // without it the journal window offers neither.
  void setTextDatabase(std::string path) { textDatabase_ = std::move(path); }

  void openCasting();
  void openJournal();

  Journal& journal();
  CastingWindow* castingWindow() const { return casting_.data(); }
  JournalWindow* journalWindow() const { return journalWindow_.data(); }

 private:
  void record(const QString& searchText, const QString& itemText);
  void view(const QString& searchText);
  void reopen(const QString& searchText);

  MainWindow& mainWindow_;
  HandlerGate& gate_;
  MessageBoxes& messageBoxes_;
  std::string journalPath_;
  std::string textDatabase_;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<Journal> journal_;
  QPointer<CastingWindow> casting_;
  QPointer<JournalWindow> journalWindow_;
  bool reopening_ = false;
};

}  // namespace orlenta
