// New Game against its floor: the same number of card faces read and decoded
// by giflib, as the game decodes them, with nothing else around them.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <string>

#include "game/game_state.h"
#include "giflib_floor.h"
#include "program/program_folder.h"
#include "window/form1.h"

namespace {

void NoSound(const std::string&) {}

// File > New Game on a shown window: the deal and the 28 faces it reads.
// The repaint that follows is left out, as the floor has none.
void BM_NewGame(benchmark::State& state) {
  zarimbo::Form1 form(NoSound, zarimbo::ProgramFolder());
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

// 28 faces read from their files and decoded by giflib per iteration, as
// the game reads and decodes them, taken in turn from all 52 so that each is
// read as often as a random deal reads it.
void BM_DecodeFacesFloor(benchmark::State& state) {
  zarimbo::CardNumber next = 1;
  for (auto _ : state) {
    for (int16_t i = 0; i < zarimbo::kPyramidCards; ++i) {
      if (!zarimbo::bench::DecodeWithGiflib(zarimbo::bench::ReadFaceFile(next))) {
        state.SkipWithError("giflib cannot decode a face");
        return;
      }
      next = static_cast<zarimbo::CardNumber>(next % zarimbo::kCardsInPack + 1);
    }
  }
}
BENCHMARK(BM_DecodeFacesFloor)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
