// New Game against its floor: the same number of card faces read and decoded
// with nothing else around them.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QImageReader>
#include <QStringList>
#include <string>

#include "faces/card_face_file.h"
#include "game/game_state.h"
#include "window/form1.h"

namespace {

void NoSound(const std::string&) {}

// File > New Game on a shown window: the deal and the 28 faces it reads.
// The repaint that follows is left out, as the floor has none.
void BM_NewGame(benchmark::State& state) {
  zarimbo::Form1 form(NoSound);
  form.show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    form.mnuGame_Click();
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// 28 faces read and decoded per iteration, taken in turn from all 52 so that
// each is read as often as a random deal reads it.
void BM_DecodeFacesFloor(benchmark::State& state) {
  QStringList paths;
  for (zarimbo::CardNumber n = 1; n <= zarimbo::kCardsInPack; ++n) paths.append(zarimbo::CardPicturePath(n));
  qsizetype next = 0;
  for (auto _ : state) {
    for (int16_t i = 0; i < zarimbo::kPyramidCards; ++i) {
      QImageReader reader(paths[next], "gif");
      benchmark::DoNotOptimize(reader.read());
      next = (next + 1) % paths.size();
    }
  }
}
BENCHMARK(BM_DecodeFacesFloor)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
