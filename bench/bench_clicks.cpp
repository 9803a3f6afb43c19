// One click of a player, from the handler to the table repainted: the click
// that removes a pair, and a turn of the stock, which reads and decodes a
// face; and their floor, the bare decoding of a face by giflib.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QList>
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "../tests/support/form_parts.h"
#include "faces/card_face_file.h"
#include "game/game_state.h"
#include "game/pyramid.h"
#include "giflib_floor.h"
#include "program/program_folder.h"
#include "window/form1.h"

using namespace zarimbo;

namespace {

// Two free cards of the bottom row whose values add up to 13: slot 22 holds
// a 6 and slot 23 a 7.
constexpr int16_t kSixSlot = 22;
constexpr int16_t kSevenSlot = 23;

void NoSound(const std::string&) {}

// Counts the paints of the window's widgets.
class PaintCount : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// A shown table, dealt with a deck that is 1..52 in order but for a 6 and a
// 7 side by side at the bottom of the pyramid.
class DealtTable {
 public:
  DealtTable() : form(NoSound, ProgramFolder()) {
    form.show();
    form.mnuGame_Click();
    position = form.game().State();
    for (CardNumber p = 1; p <= kCardsInPack; ++p) position.Deck(p) = p;
    std::swap(position.Deck(6), position.Deck(kSixSlot + 1));
    std::swap(position.Deck(7), position.Deck(kSevenSlot + 1));
    form.game().SetState(position);
    form.game().ShowPyramid();
    QCoreApplication::processEvents();
  }

  // Puts the pair back in place, with the six selected, and repaints.
  void SelectSix() {
    form.game().SetState(position);
    form.Pic_Click(kSixSlot);
    QCoreApplication::processEvents();
  }

  // Makes the click and lets the event loop repaint; says whether it painted,
  // so that a figure never leaves out a repaint merely put off.
  bool Repaints(const std::function<void()>& click) {
    PaintCount count;
    QCoreApplication::instance()->installEventFilter(&count);
    click();
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&count);
    return count.paints > 0;
  }

  Form1 form{NoSound, ProgramFolder()};
  GameState position;
};

// The click that completes a pair: both cards leave the table, the label
// counts them, and the table is repainted. Putting the pair back and
// selecting its first card are left out of the timing.
void BM_PairClick(benchmark::State& state) {
  DealtTable table;
  table.SelectSix();
  if (!table.Repaints([&] { table.form.Pic_Click(kSevenSlot); }) || Pic(table.form, kSevenSlot).isVisible()) {
    state.SkipWithError("the pair did not leave the table with a repaint");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    table.SelectSix();
    state.ResumeTiming();
    table.form.Pic_Click(kSevenSlot);
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_PairClick)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// A click on the deck: three cards on, the face of the new one read and
// shown in the stock place, the table repainted. The stock goes round, so
// every iteration is a real turn.
void BM_TurnClick(benchmark::State& state) {
  DealtTable table;
  if (!table.Repaints([&] { table.form.NewCard_Click(); }) || Pic(table.form, kStockPlace).Card() == 0) {
    state.SkipWithError("the turn showed no card with a repaint");
    return;
  }
  for (auto _ : state) {
    table.form.NewCard_Click();
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_TurnClick)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// One face decoded by giflib into its colour indices, from its file's bytes
// already in memory, taken in turn from all 52: what a turn cannot do
// without.
void BM_DecodeFaceFloor(benchmark::State& state) {
  QList<QByteArray> files;
  for (CardNumber n = 1; n <= kCardsInPack; ++n) files.append(bench::ReadFaceFile(n));
  qsizetype next = 0;
  for (auto _ : state) {
    if (!bench::DecodeWithGiflib(files[next])) {
      state.SkipWithError("giflib cannot decode a face");
      return;
    }
    next = (next + 1) % files.size();
  }
}
BENCHMARK(BM_DecodeFaceFloor)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
