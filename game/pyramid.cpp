#include "game/pyramid.h"

#include "game/game_state.h"

namespace zarimbo {

// The mark of a removed card is its picture's Left alone; Top, visibility
// and the enabled state play no part.
bool IsRemoved(const GameState& state, int16_t slot) { return state.Places(slot).left == kMarkerPlace.left; }

bool IsFree(const GameState& state, int16_t slot) {
  const int16_t row = RowOf(slot);
  if (row == 0 || row == kPyramidRows) return true;
  return IsRemoved(state, slot + row) && IsRemoved(state, slot + row + 1);
}

}  // namespace zarimbo
