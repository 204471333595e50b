// The journal window beside the hexagram view window, on Qt's offscreen
// platform with the built 六十四.mdb, in one run:
// - BM_OpenViewWindow: the 本卦 fill of a new view window, shown and painted
//   (the floor the journal is measured against);
// - BM_OpenJournalWindow: a journal of 10 000 readings opened, listed into a
//   new journal window, shown and painted;
// - BM_OpenJournal: the journal file opened and its 10 000 readings listed
//   (the store's share of the above).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <cstdio>

#include "bench/support/offscreen_benchmarks.h"
#include "bench/support/silent_message_boxes.h"
#include "bench/support/view_window_floor.h"
#include "journal/journal.h"
#include "ui/journal_window.h"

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

BENCHMARK(BM_OpenViewWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenJournalWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenJournal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orlenta

int main(int argc, char** argv) { return orlenta::bench::runOffscreenBenchmarks(argc, argv); }
