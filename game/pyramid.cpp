#include "game/pyramid.h"

namespace zarimbo {

void PlaceCard(Table& table, int16_t slot) {
  if (RowOf(slot) == 0) return;
  const Place home = HomeOf(slot);
  PictureControl& picture = table.Pic(slot);
  picture.SetTop(home.top);
  picture.SetLeft(home.left);
}

void ShowPyramid(Table& table, const GameState& state) {
  for (int16_t p = 1; p <= kPyramidCards; ++p) table.ShowCard(static_cast<int16_t>(p - 1), state.Deck(p));
}

bool IsFree(const Table& table, int16_t slot) {
  const int16_t row = RowOf(slot);
  if (row == 0 || row == kPyramidRows) return true;
  // The mark of a removed card is its picture's Left alone; Top, visibility
  // and the enabled state play no part.
  const float marker = table.Picture1().Left();
  const bool leftGone = table.Pic(static_cast<int16_t>(slot + row)).Left() == marker;
  const bool rightGone = table.Pic(static_cast<int16_t>(slot + row + 1)).Left() == marker;
  return leftGone && rightGone;
}

}  // namespace zarimbo
