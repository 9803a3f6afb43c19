#pragma once

#include <cstdint>

#include "game/game_state.h"

namespace zarimbo {

// The two ways the stock's order changes. Both touch the deck's stock
// positions and counters only, never a picture.

// Deletes deck position p, closing the gap: DeckCount and StockPos drop by
// one, and the old last position keeps its stale card number.
void RemoveFromDeck(GameState& state, int16_t p);

// Carries the last n cards (1 or 2) of the stock to its front, the last card
// first.
void RotateStock(GameState& state, int16_t n);

}  // namespace zarimbo
