#pragma once

#include "game/game.h"
#include "game/press_result.h"

namespace zarimbo {

// The places of the table as tests name them: card places 0..28, and these.
inline constexpr int kDeck = 100;
inline constexpr int kDiscardPile = 101;
// No place at all.
inline constexpr int kNoPlace = -1;

// Presses the deck or card place 0..28 of the rules.
inline PressResult Press(Game& game, int place) {
  return place == kDeck ? game.NewCard_Click() : game.Pic_Click(place);
}

}  // namespace zarimbo
