// The main of the window benchmarks: Google Benchmark's, inside a Qt
// application on the offscreen platform, so that widgets work and no display
// takes part in the figures.
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
