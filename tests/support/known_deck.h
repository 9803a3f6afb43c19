#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/game_state.h"

namespace zarimbo {

// A deck with the given cards at the given positions and the other cards, in
// ascending order, at the other positions.
inline DeckArray DeckWith(std::initializer_list<std::pair<int16_t, int16_t>> placed) {
  DeckArray deck;
  std::vector<bool> used(kCardsInPack + 1, false);
  for (const auto& [position, card] : placed) {
    deck(position) = card;
    used[card] = true;
  }
  int16_t next = 1;
  for (int16_t p = 1; p <= kCardsInPack; ++p) {
    if (deck(p) != 0) continue;
    while (used[next]) ++next;
    deck(p) = next;
    used[next] = true;
  }
  return deck;
}

// Puts a known deck in place of the one just dealt and shows its pyramid,
// as New Game shows a drawn one: a test plays a game it chose, a long run
// one it can play again card for card.
inline void PutInDeck(Game& game, const DeckArray& deck) {
  GameState state = game.State();
  state.Deck = deck;
  game.SetState(state);
  game.ShowPyramid();
}

}  // namespace zarimbo
