#pragma once
// The floor that the program's other windows are measured against: the 本卦
// fill of a new hexagram view window over the real 六十四.mdb, shown and
// painted, one of four hexagrams in turn.

#include <benchmark/benchmark.h>

#include <string>

class QWidget;

namespace orlenta::bench {

// Renders the window once into an image, as its first paint would.
void paint(QWidget& window);

// The timed rounds of a view-window open; the window is closed untimed.
void openViewWindowRounds(benchmark::State& state, const std::string& database);

}  // namespace orlenta::bench
