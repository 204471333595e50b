// The journal window beside the hexagram view window, on Qt's offscreen
// platform with the built 六十四.mdb, in one run:
// - BM_OpenViewWindow: the 本卦 fill of a new view window, shown and painted
//   (the floor the journal is measured against);
// - BM_OpenJournalWindow: a journal of 10 000 readings opened, listed into a
//   new journal window, shown and painted;
// - BM_OpenJournal: the journal file opened and its 10 000 readings listed
//   (the store's share of the above);
// - BM_BareTableView: the floor of the journal window, the same list query
//   (its first page, as the window asks) run with bare sqlite3 into a
//   QStandardItemModel, shown in a QTableView set up as the window's table
//   (its size, column widths, no row headers, no word wrap, the first row
//   current), painted.
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <QCoreApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <cstdio>

#include "bench/support/offscreen_benchmarks.h"
#include "bench/support/silent_message_boxes.h"
#include "bench/support/view_window_floor.h"
#include "journal/journal.h"
#include "ui/readings/journal_window.h"
#include "ui/readings/readings_model.h"

namespace orlenta {
namespace {

const std::string kDatabase = ORLENTA_HEXAGRAM_DATABASE;
constexpr int kReadings = 10000;

// A journal file of kReadings readings, made once for the run.
const std::string& journalWithReadings() {
  static QTemporaryDir directory;
  static const std::string path = [] {
    const std::string file = directory.filePath(QStringLiteral("journal.db")).toStdString();
    { Journal schema(file); }
    // The readings in one transaction: the bench measures opening, not adding.
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO readings (cast_at, digits, question, ben_name, bian_name, note)"
                       " VALUES (?, '789678', ?, '水火既济', '泽雷随', ?)",
                       -1, &insert, nullptr);
    const char* const questions[] = {"明年如何", "迁居", "", "工作能否顺利", "出行"};
    for (int i = 0; i < kReadings; ++i) {
      char castAt[32];
      std::snprintf(castAt, sizeof castAt, "2026-%02d-%02d %02d:%02d:00", 1 + i % 12, 1 + i % 28, i % 24, i % 60);
      sqlite3_bind_text(insert, 1, castAt, -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, questions[i % 5], -1, SQLITE_STATIC);
      sqlite3_bind_text(insert, 3, i % 7 == 0 ? "应在春天" : "", -1, SQLITE_STATIC);
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return file;
  }();
  return path;
}

void BM_OpenViewWindow(benchmark::State& state) { bench::openViewWindowRounds(state, kDatabase); }

void BM_OpenJournalWindow(benchmark::State& state) {
  const std::string& path = journalWithReadings();
  bench::SilentMessageBoxes boxes;
  for (auto _ : state) {
    Journal journal(path);
    auto* window = new JournalWindow(journal, boxes);
    window->show();
    QCoreApplication::processEvents();
    bench::paint(*window);
    benchmark::DoNotOptimize(window->shownReadings().size());
    state.PauseTiming();
    delete window;
    state.ResumeTiming();
  }
  state.SetLabel("10 000 readings: open, list, show, paint");
}

void BM_OpenJournal(benchmark::State& state) {
  const std::string& path = journalWithReadings();
  for (auto _ : state) {
    Journal journal(path);
    benchmark::DoNotOptimize(journal.list().size());
  }
  state.SetLabel("10 000 readings: open, list");
}

QString columnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? QString::fromUtf8(text) : QString();
}

// The size of the journal window's table, shown.
QSize journalTableSize() {
  static const QSize size = [] {
    bench::SilentMessageBoxes boxes;
    Journal journal(journalWithReadings());
    JournalWindow window(journal, boxes);
    window.show();
    QCoreApplication::processEvents();
    return window.findChild<QTableView*>()->size();
  }();
  return size;
}

void BM_BareTableView(benchmark::State& state) {
  const std::string& path = journalWithReadings();
  const QSize tableSize = journalTableSize();
  for (auto _ : state) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db,
                       "SELECT id, cast_at, digits, question, ben_name, bian_name, note FROM readings"
                       " WHERE ?1 = '' OR instr(question, ?1) OR instr(ben_name, ?1)"
                       " OR instr(bian_name, ?1) OR instr(digits, ?1)"
                       " ORDER BY cast_at DESC, id DESC LIMIT ?2 OFFSET ?3",
                       -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, "", -1, SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, ReadingsModel::kPageSize + 1);
    sqlite3_bind_int(statement, 3, 0);
    auto* model = new QStandardItemModel(0, 5);
    model->setHorizontalHeaderLabels({QStringLiteral("时间"), QStringLiteral("六爻"), QStringLiteral("所问"),
                                      QStringLiteral("本卦 → 变卦"), QStringLiteral("备注")});
    // One more row than a page tells the window whether there is more; it shows the page.
    while (sqlite3_step(statement) == SQLITE_ROW && model->rowCount() < ReadingsModel::kPageSize) {
      QList<QStandardItem*> row;
      row << new QStandardItem(columnText(statement, 1).left(16)) << new QStandardItem(columnText(statement, 2))
          << new QStandardItem(columnText(statement, 3))
          << new QStandardItem(columnText(statement, 4) + QStringLiteral(" → ") + columnText(statement, 5))
          << new QStandardItem(columnText(statement, 6));
      model->appendRow(row);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    auto* view = new QTableView;
    model->setParent(view);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setStretchLastSection(true);
    for (const auto& [column, width] : {std::pair{0, 130}, {1, 64}, {2, 150}, {3, 150}})
      view->setColumnWidth(column, width);
    view->setCurrentIndex(model->index(0, 0));
    view->resize(tableSize);
    view->show();
    QCoreApplication::processEvents();
    bench::paint(*view);
    state.PauseTiming();
    delete view;
    state.ResumeTiming();
  }
  state.SetLabel("floor: the first page in a bare QTableView, show, paint");
}

BENCHMARK(BM_OpenViewWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenJournalWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenJournal)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTableView)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orlenta

int main(int argc, char** argv) { return orlenta::bench::runOffscreenBenchmarks(argc, argv); }
