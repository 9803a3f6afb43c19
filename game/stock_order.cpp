#include "game/stock_order.h"

namespace zarimbo {

void RemoveFromDeck(GameState& state, int16_t p) {
  const int16_t bound = state.DeckCount - 1;
  for (int16_t i = p; i <= bound; ++i) state.Deck(i) = state.Deck(i + 1);
  --state.DeckCount;
  --state.StockPos;
}

void RotateStock(GameState& state, int16_t n) {
  const int16_t end = state.DeckCount;
  const CardNumber last = state.Deck(end);
  const CardNumber secondLast = state.Deck(end - 1);
  // Downwards, so that every card is read before its place is written.
  for (int16_t i = end; i >= kFirstStockPos + n; --i) {
    state.Deck(i) = state.Deck(i - n);
  }
  state.Deck(kFirstStockPos) = last;
  if (n == 2) state.Deck(kFirstStockPos + 1) = secondLast;
}

}  // namespace zarimbo
