/*
 * Shows the journal's readings in a table the filter box narrows, with the note editable in place,
 * reopening, deletion after a question, and export as Markdown or CSV. The rows mirror shown_,
 * which refresh() rebuilds from the journal; filling_ marks that rebuild so noteEdited ignores the
 * items it creates. A problem the journal reports is shown again after each change.
 */
#include "ui/journal_window.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSaveFile>

#include "journal/journal_export.h"
#include "model/casting.h"
#include "platform/message_boxes.h"
#include "ui_journal_window.h"

namespace orlenta {

namespace {

const QString kTitle = QStringLiteral("记录");

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

// The export chooser unless replaced: a save dialog in the home folder, Markdown first, writing
// the chosen filter back through `filter` for a bare name's suffix.
QString defaultExportFile(QWidget* parent, QString* filter) {
  const QString suggested = QDir::home().filePath(QStringLiteral("Orlenta 记录.md"));
  return QFileDialog::getSaveFileName(parent, QStringLiteral("导出记录"), suggested,
                                      JournalWindow::markdownFilter() + ";;" + JournalWindow::csvFilter(),
                                      filter);
}

}  // namespace

JournalWindow::JournalWindow(Journal& journal, MessageBoxes& messageBoxes, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::JournalWindow>()),
      journal_(journal),
      messageBoxes_(messageBoxes),
      chooseExportFile_(defaultExportFile) {
  ui_->setupUi(this);
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose);

  QTableWidget& table = *ui_->readingsTable;
  table.setColumnCount(ColumnCount);
  table.setHorizontalHeaderLabels({QStringLiteral("时间"), QStringLiteral("六爻"), QStringLiteral("所问"),
                                   QStringLiteral("本卦 → 变卦"), QStringLiteral("备注")});
  table.horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  table.setColumnWidth(TimeColumn, 130);
  table.setColumnWidth(DigitsColumn, 64);
  table.setColumnWidth(QuestionColumn, 150);
  table.setColumnWidth(HexagramsColumn, 150);
  // Lets eventFilter take Return, Enter and Delete before the table handles them.
  table.installEventFilter(this);

  connect(ui_->filterEdit, &QLineEdit::textChanged, this, &JournalWindow::refresh);
  // Fires for every item refresh() sets as well as for user edits; noteEdited tells them apart by
  // filling_.
  connect(&table, &QTableWidget::itemChanged, this, &JournalWindow::noteEdited);
  // A double-click on the note edits it; anywhere else it opens the reading.
  connect(&table, &QTableWidget::itemDoubleClicked, this, [this](QTableWidgetItem* item) {
    if (item->column() != NoteColumn) reopenCurrent();
  });
  connect(ui_->openButton, &QPushButton::clicked, this, &JournalWindow::reopenCurrent);
  connect(ui_->deleteButton, &QPushButton::clicked, this, &JournalWindow::deleteCurrent);
  connect(ui_->exportButton, &QPushButton::clicked, this, &JournalWindow::exportJournal);
  refresh();
}

JournalWindow::~JournalWindow() = default;

QString JournalWindow::markdownFilter() { return QStringLiteral("Markdown (*.md)"); }
QString JournalWindow::csvFilter() { return QStringLiteral("CSV (*.csv)"); }

// Static, so each JournalProblem's message can be built without a window; every message but None
// adds that readings stay only in memory.
QString JournalWindow::problemText(JournalProblem problem, const QString& path) {
  const QString kept = QStringLiteral("本次的记录只保存在内存中，退出后不再保留。");
  switch (problem) {
    case JournalProblem::None: return {};
    case JournalProblem::Damaged:
      return QStringLiteral("记录文件已损坏，或不是 Orlenta 的记录（文件未作改动）：%1\n").arg(path) + kept;
    case JournalProblem::Locked:
      return QStringLiteral("记录文件正被另一个 Orlenta 占用：%1\n").arg(path) + kept;
    case JournalProblem::CannotWrite:
      return QStringLiteral("无法写入记录文件（目录或文件只读，或磁盘已满）：%1\n").arg(path) + kept;
    case JournalProblem::NewerVersion:
      return QStringLiteral("记录文件来自较新版本的 Orlenta（文件未作改动）：%1\n").arg(path) + kept;
  }
  return {};
}

void JournalWindow::showProblem() {
  const QString text = problemText(journal_.problem(), QString::fromStdString(journal_.path()));
  ui_->problemLabel->setText(text);
  ui_->problemLabel->setVisible(!text.isEmpty());
}

void JournalWindow::refresh() {
  // Remembered by id, not row, because the refilled list may order or filter the readings
  // differently.
  const std::int64_t currentId = currentRow() >= 0 ? shown_[static_cast<std::size_t>(currentRow())].id : 0;
  shown_ = journal_.list(ui_->filterEdit->text().toStdString());
  QTableWidget& table = *ui_->readingsTable;
  filling_ = true;
  table.setRowCount(static_cast<int>(shown_.size()));
  // Falls back to the first row when the remembered reading is gone, and to no current cell on an
  // empty list.
  int currentAgain = shown_.empty() ? -1 : 0;
  for (int row = 0; row < table.rowCount(); ++row) {
    const Reading& reading = shown_[static_cast<std::size_t>(row)];
    // Minutes are enough to tell readings apart in the list.
    const QString texts[ColumnCount] = {fromUtf8(reading.castAt).left(16), fromUtf8(reading.digits),
                                        fromUtf8(reading.question), fromUtf8(hexagramsOf(reading)),
                                        fromUtf8(reading.note)};
    for (int column = 0; column < ColumnCount; ++column) {
      auto* item = new QTableWidgetItem(texts[column]);
      // Only the note column stays editable; the others are read-only copies of the journal.
      if (column != NoteColumn) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
      item->setToolTip(texts[column]);
      table.setItem(row, column, item);
    }
    if (reading.id == currentId) currentAgain = row;
  }
  if (currentAgain >= 0) table.setCurrentCell(currentAgain, TimeColumn);
  filling_ = false;
  showProblem();
}

int JournalWindow::currentRow() const {
  const int row = ui_->readingsTable->currentRow();
  // The table's row is trusted only when it indexes shown_; -1 otherwise, which every caller
  // checks before indexing.
  return row >= 0 && row < static_cast<int>(shown_.size()) ? row : -1;
}

bool JournalWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->readingsTable && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      reopenCurrent();
      return true;
    }
    if (key == Qt::Key_Delete) {
      deleteCurrent();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void JournalWindow::reopenCurrent() {
  const int row = currentRow();
  if (row < 0) return;
  const Reading& reading = shown_[static_cast<std::size_t>(row)];
  // The window does not open the reading itself; it hands its digits and question, as
  // castSearchText joins them, to whoever listens.
  emit reopenRequested(fromUtf8(castSearchText(reading.digits, reading.question)));
}

void JournalWindow::deleteCurrent() {
  const int row = currentRow();
  if (row < 0) return;
  // A copy, not a reference into shown_, which the refresh() after the removal replaces.
  const Reading reading = shown_[static_cast<std::size_t>(row)];
  QString described = fromUtf8(reading.castAt).left(16) + "  " + fromUtf8(reading.digits);
  if (!reading.question.empty()) described += "  " + fromUtf8(reading.question);
  described += "  " + fromUtf8(hexagramsOf(reading));
  // The question names the reading by minute, digits, question when there is one, and hexagrams,
  // as the list shows them.
  if (!messageBoxes_.ask(QStringLiteral("删除这条记录？\n\n") + described, kTitle)) return;
  journal_.remove(reading.id);
  refresh();
}

void JournalWindow::noteEdited(QTableWidgetItem* item) {
  // The filling_ check skips items set by refresh(); other columns are not editable.
  if (filling_ || item->column() != NoteColumn) return;
  const int row = item->row();
  if (row < 0 || row >= static_cast<int>(shown_.size())) return;
  Reading& reading = shown_[static_cast<std::size_t>(row)];
  // shown_ is updated too, so it keeps matching the table until the next refresh().
  reading.note = item->text().toStdString();
  journal_.setNote(reading.id, reading.note);
  // Redrawn after the write, so a problem the journal reports after setNote shows at once.
  showProblem();
}

void JournalWindow::exportJournal() {
  QString filter;
  QString path = chooseExportFile_(this, &filter);
  if (path.isEmpty()) return;
  // The typed suffix wins over the filter: "a.CSV" is written as CSV, "a.txt" as Markdown under
  // its own name, and only a bare "a" gets .csv or .md from the filter.
  const QString suffix = QFileInfo(path).suffix().toLower();
  bool csv = suffix == QStringLiteral("csv");
  if (suffix.isEmpty()) {
    csv = filter == csvFilter();
    path += csv ? QStringLiteral(".csv") : QStringLiteral(".md");
  }
  // Read afresh from the journal rather than taken from shown_, the rows the filter box leaves.
  const std::vector<Reading> all = journal_.list();
  const std::string bytes = csv ? readingsAsCsv(all) : readingsAsMarkdown(all);
  QSaveFile file(path);
  // QSaveFile renames over the target only on commit, so a short write or failed commit leaves an
  // existing file untouched; every byte must be written.
  const bool written = file.open(QIODevice::WriteOnly) &&
                       file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
                           static_cast<qint64>(bytes.size()) &&
                       file.commit();
  if (!written) {
    messageBoxes_.show(QStringLiteral("无法写入文件：%1\n%2").arg(QDir::toNativeSeparators(path), file.errorString()),
                       kTitle, MessageStyle::Exclamation);
  }
}

}  // namespace orlenta
