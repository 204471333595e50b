// The 经传 reader beside the hexagram view window it is opened from, on Qt's
// offscreen platform with the built 六十四.mdb, in one run:
// - BM_OpenViewWindow: the 本卦 fill of a new view window, shown and painted
//   (the floor the reader is measured against);
// - BM_OpenReader: a new reader for a hexagram, read, laid out, shown and painted;
// - BM_ReaderSwitchScript: 简 → 繁 (or back) in an open reader, painted;
// - BM_ReaderNextHexagram: PageDown in an open reader, painted.
// Settings go to a temporary configuration directory.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "app/program_state.h"
#include "platform/fonts.h"
#include "platform/message_boxes.h"
#include "store/text_store.h"
#include "store/type_error_sink.h"
#include "ui/reader_text_view.h"
#include "ui/reader_windows.h"
#include "ui/view_windows.h"

namespace orlenta {
namespace {

const std::string kDatabase = ORLENTA_HEXAGRAM_DATABASE;

class SilentBoxes final : public MessageBoxes {
 public:
  void show(const QString&, const QString&, MessageStyle) override {}
};
class SilentTypeErrors final : public TypeErrorSink {
 public:
  void reportTypeError() override {}
};

// The program's view windows over the real database, the first search done.
struct Views {
  Views() : store(state.store, kDatabase, typeErrors), views(state.hexagrams, state.windowFlags, state.handlers, store, boxes) {
    store.search("");
  }
  ProgramState state;
  SilentTypeErrors typeErrors;
  SilentBoxes boxes;
  TextStore store;
  ViewWindows views;
};

void paint(QWidget& window) {
  QImage image(window.size(), QImage::Format_ARGB32);
  window.render(&image);
  benchmark::DoNotOptimize(image.bits());
}

constexpr std::int32_t kCodeNumbers[] = {111111, 10001, 101010, 1};

void BM_OpenViewWindow(benchmark::State& state) {
  Views views;
  int i = 0;
  for (auto _ : state) {
    views.views.chooseHexagram(kCodeNumbers[i++ % 4]);
    ViewWindow* window = views.views.window(ViewRole::Ben);
    QCoreApplication::processEvents();
    paint(*window);
    state.PauseTiming();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.SetLabel("本卦 window: fill, show, paint");
}

void BM_OpenReader(benchmark::State& state) {
  HandlerGate gate;
  ReaderWindows readers(kDatabase, gate, [] { return std::vector<QRect>{}; });
  int i = 0;
  for (auto _ : state) {
    ReaderWindow* reader = readers.open(ReaderRequest::forHexagram(1 + (i++ * 17) % 64));
    QCoreApplication::processEvents();
    paint(*reader);
    state.PauseTiming();
    reader->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.SetLabel("reader: read, lay out, show, paint");
}

void BM_ReaderSwitchScript(benchmark::State& state) {
  HandlerGate gate;
  ReaderWindows readers(kDatabase, gate, [] { return std::vector<QRect>{}; });
  ReaderWindow* reader = readers.open(ReaderRequest::forHexagram(1));
  QCoreApplication::processEvents();
  bool traditional = false;
  for (auto _ : state) {
    traditional = !traditional;
    reader->setScript(traditional ? ReaderScript::Traditional : ReaderScript::Simplified);
    paint(*reader);
  }
  state.SetLabel("简/繁 switch of 乾 (the longest page), paint");
}

void BM_ReaderNextHexagram(benchmark::State& state) {
  HandlerGate gate;
  ReaderWindows readers(kDatabase, gate, [] { return std::vector<QRect>{}; });
  ReaderWindow* reader = readers.open(ReaderRequest::forHexagram(3));
  QCoreApplication::processEvents();
  for (auto _ : state) {
    if (!reader->showNext()) reader->showRequest(ReaderRequest::forHexagram(3));
    paint(*reader);
  }
  state.SetLabel("next page, paint");
}

BENCHMARK(BM_OpenViewWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenReader)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderSwitchScript)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReaderNextHexagram)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orlenta

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir configuration;
  qputenv("XDG_CONFIG_HOME", configuration.path().toUtf8());
  QApplication application(argc, argv);
  orlenta::registerFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
