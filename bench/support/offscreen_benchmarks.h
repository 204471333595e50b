#pragma once
// The main of a widget benchmark: Qt's offscreen platform (unless one is
// named), settings in a temporary configuration directory, the program's font
// substitutions, then every registered benchmark.

namespace orlenta::bench {

int runOffscreenBenchmarks(int argc, char** argv);

}  // namespace orlenta::bench
