#pragma once
// The journal window "记录": the readings newest first (time, throws,
// question, 本卦 → 变卦, way with a 梅花 cast's lunar date, note), a filter by
// question or name, the note edited in place (F2 from any cell of the row)
// and saved at once, re-opening a reading (double-click, Enter or 打开),
// deleting one after a confirmation (Delete or 删除), and export to a
// Markdown or CSV file. Esc closes the window. When the journal keeps its readings in memory the
// window says why above the list.

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "journal/journal.h"
#include "ui/common/save_flow.h"
#include "ui/readings/readings_model.h"

namespace Ui {
class JournalWindow;
}

namespace orlenta {

class MessageBoxes;

class JournalWindow : public QWidget {
  Q_OBJECT

 public:
  enum Column {
    TimeColumn = ReadingsModel::TimeColumn,
    DigitsColumn = ReadingsModel::DigitsColumn,
    QuestionColumn = ReadingsModel::QuestionColumn,
    HexagramsColumn = ReadingsModel::HexagramsColumn,
    WayColumn = ReadingsModel::WayColumn,
    NoteColumn = ReadingsModel::NoteColumn,
  };

  // `journal` and `messageBoxes` must outlive the window. Deleted when closed.
  JournalWindow(Journal& journal, MessageBoxes& messageBoxes, QWidget* parent = nullptr);
  ~JournalWindow() override;

  // Reads the readings again (after one was added elsewhere), keeping the filter.
  void refresh();
  void setExportFileChooser(SaveFileChooser chooser) { saveFlow_.setChooser(std::move(chooser)); }

  // The readings the list has read so far, top row first.
  const std::vector<Reading>& shownReadings() const { return model_->readings(); }
  // The selected readings, top row first.
  std::vector<Reading> selectedReadings() const;
  ReadingsModel& model() const { return *model_; }

  static QString problemText(JournalProblem problem, const QString& path);
  // What the export asks the save dialog: Markdown or CSV, "Orlenta 记录.md"
  // in the home folder.
  static SaveRequest exportRequest();
  static QString markdownFilter();
  static QString csvFilter();

 signals:
  // The reading to open again (its cast and question go into the search box).
  void reopenRequested(const orlenta::Reading& reading);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void reopenCurrent();
  void editCurrentNote();
  void deleteCurrent();
  void exportJournal();
  void showProblem();
  void selectFirst();
  int currentRow() const;

  std::unique_ptr<Ui::JournalWindow> ui_;
  Journal& journal_;
  MessageBoxes& messageBoxes_;
  SaveFlow saveFlow_;
  ReadingsModel* model_;
};

}  // namespace orlenta
