/*
 * Builds the program's view windows over a database once. Each timed round then fills the 本卦
 * window with the next of four codes, paints it into an image, and closes it with timing paused.
 */
#include "bench/support/view_window_floor.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <cstdint>

#include "app/program_state.h"
#include "bench/support/silent_message_boxes.h"
#include "bench/support/silent_type_errors.h"
#include "store/text_store.h"
#include "ui/view/view_windows.h"

namespace orlenta::bench {
namespace {

// The program's view windows over the real database, the first search done.
struct Views {
  explicit Views(const std::string& database)
      : store(state.store, database, typeErrors),
        views(state.hexagrams, state.windowFlags, state.handlers, store, boxes,
              ReaderSettingsFile(ReaderSettingsFile::standardPath())) {
    store.search("");
  }
  // Declared before store and views, as are typeErrors and boxes, because members are built in
  // declaration order and those two take these.
  ProgramState state;
  SilentTypeErrors typeErrors;
  SilentMessageBoxes boxes;
  TextStore store;
  ViewWindows views;
};

constexpr std::int32_t kCodeNumbers[] = {111111, 10001, 101010, 1};

}  // namespace

void paint(QWidget& window) {
  QImage image(window.size(), QImage::Format_ARGB32);
  window.render(&image);
  benchmark::DoNotOptimize(image.bits());
}

void openViewWindowRounds(benchmark::State& state, const std::string& database) {
  Views views(database);
  int i = 0;
  for (auto _ : state) {
    // i % 4 cycles the four codes, so round 5 takes 111111 again.
    views.views.chooseHexagram(kCodeNumbers[i++ % 4]);
    ViewWindow* window = views.views.window(ViewRole::Ben);
    QCoreApplication::processEvents();
    paint(*window);
    state.PauseTiming();
    window->close();
    // Delivers the pending deferred deletions here, so they do not land inside a later timed
    // round.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.SetLabel("本卦 window: fill, show, paint");
}

}  // namespace orlenta::bench
