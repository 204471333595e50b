// The 经传 reader beside the hexagram view window it is opened from, on Qt's
// offscreen platform with the built 六十四.mdb, in one run:
// - BM_OpenViewWindow: the 本卦 fill of a new view window, shown and painted
//   (the floor the reader is measured against);
// - BM_OpenReader: a new reader for a hexagram, read, laid out, shown and painted;
// - BM_ReaderSwitchScript: 简 → 繁 (or back) in an open reader, painted;
// - BM_ReaderNextHexagram: PageDown in an open reader, painted;
// - BM_BareBrowserOpen, BM_BareBrowserSwitch: the floors of opening and of
//   the 简/繁 switch, a bare QTextBrowser of the reader's text size given the
//   same page text (the 64 hexagrams in the reader's order; 乾 in both
//   scripts), shown and painted.
// - BM_OpenReaderWithNotes, BM_ReaderNextHexagramWithNotes: the same with
//   本义＋程传 shown (goal: within 1.5 times the bare reader).
// Settings go to a temporary configuration directory.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTextBrowser>

#include <vector>

#include "bench/support/offscreen_benchmarks.h"
#include "bench/support/view_window_floor.h"
#include "platform/handler_gate.h"
#include "store/texts/passage_store.h"
#include "ui/reader/reader_page.h"
#include "ui/reader/reader_text_view.h"
#include "ui/reader/reader_window.h"
#include "ui/view/shared_reader.h"

namespace orlenta {
namespace {

const std::string kDatabase = ORLENTA_HEXAGRAM_DATABASE;

void BM_OpenViewWindow(benchmark::State& state) { bench::openViewWindowRounds(state, kDatabase); }

// The hexagram that the reader (and its floor) opens in round i: every one of the 64 in turn.
int hexagramOfRound(int round) { return 1 + (round * 17) % 64; }

// The reader's settings, with the notes it opens with.
ReaderSettingsFile settingsWithNotes(ReaderNotes notes) {
  ReaderSettingsFile file(ReaderSettingsFile::standardPath());
  ReaderSettings settings = file.load();
  settings.notes = notes;
  file.save(settings);
  return file;
}

void openReaderRounds(benchmark::State& state, ReaderNotes notes) {
  HandlerGate gate;
  SharedReader sharedReader(kDatabase, settingsWithNotes(notes), gate, [] { return std::vector<QRect>{}; });
  int i = 0;
  for (auto _ : state) {
    ReaderWindow* reader = sharedReader.open(ReaderRequest::forHexagram(hexagramOfRound(i++)));
    QCoreApplication::processEvents();
    bench::paint(*reader);
    state.PauseTiming();
    reader->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.SetLabel(notes == ReaderNotes::None ? "reader: read, lay out, show, paint"
                                            : "reader with 本义＋程传: read, lay out, show, paint");
}

void BM_OpenReader(benchmark::State& state) { openReaderRounds(state, ReaderNotes::None); }
void BM_OpenReaderWithNotes(benchmark::State& state) { openReaderRounds(state, ReaderNotes::Both); }

void BM_ReaderSwitchScript(benchmark::State& state) {
  HandlerGate gate;
  SharedReader sharedReader(kDatabase, settingsWithNotes(ReaderNotes::None), gate, [] { return std::vector<QRect>{}; });
  ReaderWindow* reader = sharedReader.open(ReaderRequest::forHexagram(1));
  QCoreApplication::processEvents();
  bool traditional = false;
  for (auto _ : state) {
    traditional = !traditional;
    reader->setScript(traditional ? ReaderScript::Traditional : ReaderScript::Simplified);
    bench::paint(*reader);
  }
  state.SetLabel("简/繁 switch of 乾 (the longest page), paint");
}

void nextHexagramRounds(benchmark::State& state, ReaderNotes notes) {
  HandlerGate gate;
  SharedReader sharedReader(kDatabase, settingsWithNotes(notes), gate, [] { return std::vector<QRect>{}; });
  ReaderWindow* reader = sharedReader.open(ReaderRequest::forHexagram(3));
  QCoreApplication::processEvents();
  for (auto _ : state) {
    if (!reader->showNext()) reader->showRequest(ReaderRequest::forHexagram(3));
    bench::paint(*reader);
  }
  state.SetLabel(notes == ReaderNotes::None ? "next page, paint" : "next page with 本义＋程传, paint");
}

// The page of 乾 in both scripts, the pages the reader opens in its rounds
// (simplified, by hexagram) and the size the reader gives its text.
struct BarePage {
  QString simplified;
  QString traditional;
  std::vector<QString> simplifiedByHexagram;  // index 0 unused
  QSize size;
};

const BarePage& barePage() {
  static const BarePage page = [] {
    BarePage made;
    const PassageStore store(kDatabase);
    ReaderPage reader;
    reader.request = ReaderRequest::forHexagram(1);
    reader.hexagram = store.hexagram(1);
    made.simplified = readerPageHtml(reader, ReaderScript::Simplified, 0);
    made.traditional = readerPageHtml(reader, ReaderScript::Traditional, 0);
    made.simplifiedByHexagram.resize(65);
    for (int hexagram = 1; hexagram <= 64; ++hexagram) {
      ReaderPage shown;
      shown.request = ReaderRequest::forHexagram(hexagram);
      shown.hexagram = store.hexagram(hexagram);
      made.simplifiedByHexagram[static_cast<std::size_t>(hexagram)] =
          readerPageHtml(shown, ReaderScript::Simplified, 0);
    }
    HandlerGate gate;
    SharedReader sharedReader(kDatabase, settingsWithNotes(ReaderNotes::None), gate,
                              [] { return std::vector<QRect>{}; });
    ReaderWindow* window = sharedReader.open(ReaderRequest::forHexagram(1));
    QCoreApplication::processEvents();
    made.size = window->findChild<ReaderTextView*>()->size();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return made;
  }();
  return page;
}

void BM_BareBrowserOpen(benchmark::State& state) {
  const BarePage& page = barePage();
  int i = 0;
  for (auto _ : state) {
    auto* browser = new QTextBrowser;
    browser->resize(page.size);
    browser->setHtml(page.simplifiedByHexagram[static_cast<std::size_t>(hexagramOfRound(i++))]);
    browser->show();
    QCoreApplication::processEvents();
    bench::paint(*browser);
    state.PauseTiming();
    delete browser;
    state.ResumeTiming();
  }
  state.SetLabel("floor: bare QTextBrowser, the reader's pages in turn, show, paint");
}

void BM_BareBrowserSwitch(benchmark::State& state) {
  const BarePage& page = barePage();
  QTextBrowser browser;
  browser.resize(page.size);
  browser.setHtml(page.simplified);
  browser.show();
  QCoreApplication::processEvents();
  bool traditional = false;
  for (auto _ : state) {
    traditional = !traditional;
    browser.setHtml(traditional ? page.traditional : page.simplified);
    bench::paint(browser);
  }
  state.SetLabel("floor: bare QTextBrowser, 乾 in the other script, paint");
}
void BM_ReaderNextHexagram(benchmark::State& state) { nextHexagramRounds(state, ReaderNotes::None); }
void BM_ReaderNextHexagramWithNotes(benchmark::State& state) { nextHexagramRounds(state, ReaderNotes::Both); }

BENCHMARK(BM_OpenViewWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderSwitchScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderNextHexagram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBrowserOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareBrowserSwitch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenReaderWithNotes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderNextHexagramWithNotes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orlenta

int main(int argc, char** argv) { return orlenta::bench::runOffscreenBenchmarks(argc, argv); }
