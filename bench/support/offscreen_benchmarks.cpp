/*
 * Runs every registered Google Benchmark inside a live QApplication, so that widget benchmarks can
 * create and paint windows.
 */
#include "bench/support/offscreen_benchmarks.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "platform/fonts.h"

namespace orlenta::bench {

int runOffscreenBenchmarks(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Lives until the return, so every benchmark writes its settings here; QTemporaryDir removes the
  // directory when it goes out of scope.
  const QTemporaryDir configuration;
  qputenv("XDG_CONFIG_HOME", configuration.path().toUtf8());
  QApplication application(argc, argv);
  registerFontSubstitutions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace orlenta::bench
