#pragma once

#include <cstdint>
#include <vector>

#include "game/game.h"
#include "game/random_source.h"
#include "known_deck.h"
#include "memory_table.h"

namespace zarimbo {

// The rules of one game on a table in memory.
class GameFixture {
 public:
  // Deals, then puts the given deck in place of the drawn one and shows its
  // pyramid; the game starts with no cue played.
  void Deal(const DeckArray& deck) {
    game.NewDeal();
    PutInDeck(game, deck);
    table.sounds.clear();
  }

  // Cuts the stock short to end at deckCount and turns it to stockPos, whose
  // card the stock place then shows; stockPos 0 leaves the place empty and
  // StockPos at the front, as a deal does.
  void SetStock(int deckCount, int stockPos) {
    GameState state = game.State();
    state.DeckCount = deckCount;
    state.StockPos = stockPos == 0 ? kFirstStockPos : stockPos;
    state.StockShown = stockPos != 0;
    game.SetState(state);
  }

  const GameState& State() const { return game.State(); }
  // The card that place `index` shows, 0 for none.
  CardNumber Shown(int16_t index) const { return table.Pic(index).shown; }

  MemoryTable table;
  ClockedRandom random;
  Game game{table, random};
};

// The stock's cards, front first.
inline std::vector<int> Stock(const GameState& state) {
  std::vector<int> cards;
  for (int16_t p = kFirstStockPos; p <= state.DeckCount; ++p) cards.push_back(state.Deck(p));
  return cards;
}

}  // namespace zarimbo
