#pragma once

#include <cstdint>

#include "game/card.h"
#include "game/game_state.h"
#include "game/random_source.h"

namespace zarimbo {

// Fills a zeroed deck, position 1 to 52, with every card number once. Each
// position draws until it gets a number not placed yet, reseeding before
// every draw.
inline void Shuffle(DeckArray& deck, RandomSource& random) {
  for (int16_t p = 1; p <= kCardsInPack; ++p) {
    bool placed = false;
    while (!placed) {
      random.Reseed();
      const CardNumber r = CardFromDraw(random.Draw());
      placed = true;
      for (int16_t q = 1; q < p && placed; ++q) placed = deck(q) != r;
      if (placed) deck(p) = r;
    }
  }
}

}  // namespace zarimbo
