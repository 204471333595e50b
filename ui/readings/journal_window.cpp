/*
 * Builds the journal window around a ReadingsModel that fills the table. Typing in the filter box
 * refilters the model and selects its first row. Enter, Delete and F2 on the table are caught by
 * the event filter and act on the current row. The problem banner is recomputed at start, after
 * each note save and after each refresh. Export writes what journal_.list() returns, read afresh
 * from the journal rather than from the table, through SaveFlow.
 */
#include "ui/readings/journal_window.h"

#include <QDir>
#include <QHeaderView>
#include <QIODevice>
#include <QKeyEvent>
#include <QTableView>

#include <algorithm>

#include "journal/journal_export.h"
#include "model/casting.h"
#include "platform/message_boxes.h"
#include "ui/readings/note_delegate.h"
#include "ui_journal_window.h"

namespace orlenta {

namespace {

// The title is shared by the save flow and every message box this window shows.
const QString kTitle = QStringLiteral("记录");

// The export's file types, in the order the dialog offers them.
enum ExportType { MarkdownExport, CsvExport };

// This assumes the journal's strings hold UTF-8, which is what fromStdString decodes.
QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

JournalWindow::JournalWindow(Journal& journal, MessageBoxes& messageBoxes, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::JournalWindow>()),
      journal_(journal),
      messageBoxes_(messageBoxes),
      saveFlow_(messageBoxes, kTitle),
      model_(new ReadingsModel(journal, this)) {
  ui_->setupUi(this);
  // Qt::Window makes this a top-level window even when it has a parent. WA_DeleteOnClose deletes
  // it on close, and the model, a child, goes with it.
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);

  QTableView& table = *ui_->readingsTable;
  table.setModel(model_);
  // Columns get starting widths but stay resizable. The note column is given no width here.
  table.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table.setColumnWidth(TimeColumn, 130);
  table.setColumnWidth(DigitsColumn, 64);
  table.setColumnWidth(QuestionColumn, 150);
  table.setColumnWidth(HexagramsColumn, 150);
  table.setColumnWidth(WayColumn, 150);
  table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The table's Enter, Delete and F2 reach eventFilter before the table handles them.
  table.installEventFilter(this);
  // Several readings can be selected to print or save them together.
  table.setSelectionMode(QAbstractItemView::ExtendedSelection);

  connect(ui_->filterEdit, &QLineEdit::textChanged, this, [this](const QString& text) {
    // The old current row may now be filtered out, so the first row is taken.
    model_->setFilter(text.toStdString());
    selectFirst();
  });
  // After each note save, the banner shows whatever problem the journal reports at that moment.
  connect(model_, &ReadingsModel::noteSaved, this, &JournalWindow::showProblem);
  auto* notes = new NoteDelegate(this);
  table.setItemDelegateForColumn(NoteColumn, notes);
  // This only reports the refusal: the editor has already undone the overlong text.
  connect(notes, &NoteDelegate::refused, this, [this] {
    messageBoxes_.show(QStringLiteral("备注最长 %1 字，超出的内容未能加入。").arg(ReadingsModel::kLongestNote), kTitle,
                       MessageStyle::Exclamation);
  });
  // A double-click on the note edits it; anywhere else it opens the reading.
  connect(&table, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
    if (index.column() != NoteColumn) reopenCurrent();
  });
  connect(ui_->openButton, &QPushButton::clicked, this, &JournalWindow::reopenCurrent);
  connect(ui_->deleteButton, &QPushButton::clicked, this, &JournalWindow::deleteCurrent);
  connect(ui_->exportButton, &QPushButton::clicked, this, &JournalWindow::exportJournal);
  // With a current row, Enter, Delete and F2 work at once, and any problem found on opening is
  // shown.
  selectFirst();
  showProblem();
}

JournalWindow::~JournalWindow() = default;

void JournalWindow::selectFirst() {
  // On an empty list this does nothing, and currentRow then gives -1.
  if (model_->rowCount() > 0) ui_->readingsTable->setCurrentIndex(model_->index(0, TimeColumn));
}

SaveRequest JournalWindow::exportRequest() {
  // Each type's index equals its ExportType value, which exportJournal compares with target.type.
  QList<SaveFileType> types(2);
  types[MarkdownExport] = {markdownFilter(), QStringLiteral("md")};
  types[CsvExport] = {csvFilter(), QStringLiteral("csv")};
  return {QStringLiteral("导出记录"), QDir::home().filePath(QStringLiteral("Orlenta 记录.md")), types};
}

QString JournalWindow::markdownFilter() { return QStringLiteral("Markdown (*.md)"); }
QString JournalWindow::csvFilter() { return QStringLiteral("CSV (*.csv)"); }

QString JournalWindow::problemText(JournalProblem problem, const QString& path) {
  const QString kept = QStringLiteral("本次的记录只保存在内存中，退出后不再保留。");
  switch (problem) {
    // The empty text makes showProblem hide the label. Every other case appends the note that
    // readings live only in memory.
    case JournalProblem::None: return {};
    case JournalProblem::Damaged:
      return QStringLiteral("记录文件已损坏，或不是 Orlenta 的记录（文件未作改动）：%1\n").arg(path) + kept;
    case JournalProblem::Locked: return QStringLiteral("记录文件正被另一个 Orlenta 占用：%1\n").arg(path) + kept;
    case JournalProblem::CannotWrite:
      return QStringLiteral("无法写入记录文件（目录或文件只读、磁盘已满，或不是普通文件）：%1\n").arg(path) + kept;
    case JournalProblem::NewerVersion:
      return QStringLiteral("记录文件来自较新版本的 Orlenta，只读显示其中的记录（文件未作改动）：%1\n").arg(path) +
             kept;
  }
  // This is reached only for a value outside the named cases.
  return {};
}

void JournalWindow::showProblem() {
  const QString text = problemText(journal_.problem(), QString::fromStdString(journal_.path()));
  ui_->problemLabel->setText(text);
  ui_->problemLabel->setVisible(!text.isEmpty());
}

void JournalWindow::refresh() {
  const int row = currentRow();
  // With no current row, currentId is 0, and the first row is chosen unless some reading has id 0.
  const std::int64_t currentId = row >= 0 ? model_->reading(row).id : 0;
  model_->reload();
  // This starts at row 0, or -1 when the list is empty, and is replaced by the row whose id
  // matches. For example, if the reading with id 42 moved from row 3 to row 4, row 4 is selected.
  int again = model_->rowCount() > 0 ? 0 : -1;
  for (int i = 0; i < model_->rowCount(); ++i) {
    if (model_->reading(i).id == currentId) again = i;
  }
  if (again >= 0) ui_->readingsTable->setCurrentIndex(model_->index(again, TimeColumn));
  showProblem();
}

std::vector<Reading> JournalWindow::selectedReadings() const {
  QModelIndexList rows = ui_->readingsTable->selectionModel()->selectedRows();
  // selectedRows is not ordered by row, so the rows are sorted top first. Rows past rowCount are
  // dropped below.
  std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  std::vector<Reading> readings;
  for (const QModelIndex& index : rows)
    if (index.row() < model_->rowCount()) readings.push_back(model_->reading(index.row()));
  return readings;
}

int JournalWindow::currentRow() const {
  const QModelIndex current = ui_->readingsTable->currentIndex();
  // This gives -1 when there is no current index, or when that index lies beyond the model after a
  // reload shrank it.
  return current.isValid() && current.row() < model_->rowCount() ? current.row() : -1;
}

bool JournalWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->readingsTable && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      reopenCurrent();
      // Returning true keeps the table from also handling the key. Other events go to the default
      // filter.
      return true;
    }
    if (key == Qt::Key_Delete) {
      deleteCurrent();
      return true;
    }
    if (key == Qt::Key_F2) {
      editCurrentNote();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Esc that no control took for itself (an open note editor cancels its edit
// first). A held key's repeats close nothing more.
void JournalWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    if (!event->isAutoRepeat()) close();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The note is the one thing of a reading the user edits: F2 edits it from
// whichever cell of the row is current.
void JournalWindow::editCurrentNote() {
  const int row = currentRow();
  if (row < 0) return;
  const QModelIndex note = model_->index(row, NoteColumn);
  // Making the note cell current first opens the editor in the current row's note, whatever cell
  // was selected.
  ui_->readingsTable->setCurrentIndex(note);
  ui_->readingsTable->edit(note);
}

void JournalWindow::reopenCurrent() {
  const int row = currentRow();
  if (row < 0) return;
  // The window only emits the reading and opens nothing itself.
  emit reopenRequested(model_->reading(row));
}

void JournalWindow::deleteCurrent() {
  const int row = currentRow();
  if (row < 0) return;
  const Reading reading = model_->reading(row);
  // left(16) of a "yyyy-MM-dd HH:mm:ss" stamp keeps "yyyy-MM-dd HH:mm".
  QString described = fromUtf8(reading.castAt).left(16) + "  " + fromUtf8(reading.digits);
  if (!reading.question.empty()) described += "  " + fromUtf8(reading.question);
  described += "  " + fromUtf8(hexagramsOf(reading));
  // If the user declines, the journal is left untouched.
  if (!messageBoxes_.ask(QStringLiteral("删除这条记录？\n\n") + described, kTitle)) return;
  journal_.remove(reading.id);
  // The deleted id no longer matches any row, so refresh selects the first row.
  refresh();
}

void JournalWindow::exportJournal() {
  const SaveTarget target = saveFlow_.chooseTarget(this, exportRequest());
  // An empty path ends the export with nothing written.
  if (target.path.isEmpty()) return;
  const std::vector<Reading> all = journal_.list();
  // Any type other than CsvExport writes Markdown.
  const std::string bytes = target.type == CsvExport ? readingsAsCsv(all) : readingsAsMarkdown(all);
  saveFlow_.write(target.path, [&bytes](QIODevice& out) {
    // The writer returns false on a short write, so it succeeds only when every byte was written.
    return out.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
  });
}

}  // namespace orlenta
