#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/table.h"

namespace zarimbo {

// The pyramid's slots 0..27 show deck positions 1..28, row by row from the
// apex: one card in the top row, seven in the bottom one.
inline constexpr int16_t kPyramidRows = 7;

// Where the pyramid stands: the apex, and the steps between rows and columns.
inline constexpr float kApexLeft = 3840;
inline constexpr float kApexTop = 600;
inline constexpr float kRowDrop = 360;
inline constexpr float kRowShift = 600;
inline constexpr float kColumnStep = 1200;

struct Place {
  float left;
  float top;
};

// The row, 1..7, of pyramid slot 0..27; 0 for any other index.
constexpr int16_t RowOf(int16_t slot) {
  if (slot < 0 || slot >= kPyramidCards) return 0;
  int16_t row = 1;
  while (slot >= row * (row + 1) / 2) ++row;
  return row;
}

// The first slot of row 1..7.
constexpr int16_t FirstSlotOf(int16_t row) { return static_cast<int16_t>(row * (row - 1) / 2); }

static_assert(FirstSlotOf(kPyramidRows + 1) == kPyramidCards, "the rows hold every pyramid card");

// The home place of pyramid slot 0..27.
constexpr Place HomeOf(int16_t slot) {
  const int16_t row = RowOf(slot);
  const int16_t column = static_cast<int16_t>(slot - FirstSlotOf(row) + 1);
  return {kApexLeft - kRowShift * (row - 1) + kColumnStep * (column - 1), kApexTop + kRowDrop * (row - 1)};
}

// Shows the card at each pyramid position, 1..28, in its slot's picture.
void ShowPyramid(Table& table, const GameState& state);

// Puts the picture of pyramid slot 0..27 at its home place, top first;
// any other index changes nothing.
void PlaceCard(Table& table, int16_t slot);

// Whether the card in place `slot` may be played: both pictures lying on
// it stand at the discard marker's Left. Bottom-row slots, the stock place and
// indices outside the pyramid are always free.
bool IsFree(const Table& table, int16_t slot);

}  // namespace zarimbo
