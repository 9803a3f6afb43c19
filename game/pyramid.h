#pragma once

#include <cstdint>

namespace zarimbo {

struct GameState;

// Deck positions 1..28 are the pyramid, position p shown by slot p - 1.
inline constexpr int16_t kPyramidCards = 28;

// The pyramid's slots 0..27 show deck positions 1..28, row by row from the
// apex: one card in the top row, seven in the bottom one.
inline constexpr int16_t kPyramidRows = 7;

// Where the pyramid stands: the apex, and the steps between rows and columns.
inline constexpr float kApexLeft = 3840;
inline constexpr float kApexTop = 600;
inline constexpr float kRowDrop = 360;
inline constexpr float kRowShift = 600;
inline constexpr float kColumnStep = 1200;

// A picture's top-left corner in twips (1/1440 inch), relative to the
// table's top-left corner.
struct Place {
  float left;
  float top;

  friend bool operator==(const Place&, const Place&) = default;
};

// The discard marker, where removed pyramid pictures are laid.
inline constexpr Place kMarkerPlace{6960, 120};

// The row, 1..7, of pyramid slot 0..27; 0 for any other index.
constexpr int16_t RowOf(int16_t slot) {
  if (slot < 0 || slot >= kPyramidCards) return 0;
  int16_t row = 1;
  while (slot >= row * (row + 1) / 2) ++row;
  return row;
}

// The first slot of row 1..7.
constexpr int16_t FirstSlotOf(int16_t row) { return row * (row - 1) / 2; }

static_assert(FirstSlotOf(kPyramidRows + 1) == kPyramidCards, "the rows hold every pyramid card");

// The home place of pyramid slot 0..27.
constexpr Place HomeOf(int16_t slot) {
  const int16_t row = RowOf(slot);
  const int16_t column = slot - FirstSlotOf(row) + 1;
  return {kApexLeft - kRowShift * (row - 1) + kColumnStep * (column - 1), kApexTop + kRowDrop * (row - 1)};
}

// Whether pyramid slot 0..27 stands removed: its picture lies at the
// marker's Left, whatever its Top.
bool IsRemoved(const GameState& state, int16_t slot);

// Whether the card in place `slot` may be played: both pictures lying on it
// stand removed. Bottom-row slots, the stock place and indices outside the
// pyramid are always free.
bool IsFree(const GameState& state, int16_t slot);

}  // namespace zarimbo
