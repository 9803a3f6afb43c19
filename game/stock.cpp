#include "game.h"

namespace zarimbo {
namespace {

// The fewest stock cards for which turning three on with restarts at 32 and
// 35 stays inside the stock.
constexpr int16_t kFullTurnMinimum = 5;

}  // namespace

void Game::NewCard_Click() {
  const int16_t stockCards = static_cast<int16_t>(state_.DeckCount - kPyramidCards);
  if (stockCards >= kFullTurnMinimum) {
    TurnStock();
  } else if (stockCards > 0) {
    TurnSmallStock();
  }
  state_.SelCount = 0;
}

void Game::TurnStock() {
  if (state_.StockPos == state_.DeckCount) state_.StockPos = kRestartPos;
  state_.StockPos = static_cast<int16_t>(state_.StockPos + kTurnStep);
  if (state_.StockPos > state_.DeckCount) {
    RotateStock(static_cast<int16_t>(state_.StockPos - state_.DeckCount));
    state_.StockPos = kRestartPos;
  }
  table_.PlayWave("card");
  ShowStockCard();
}

void Game::TurnSmallStock() {
  // Too few cards to turn three on: each click shows the next one, round and
  // round, starting with the first when the stock place is empty.
  if (table_.Pic(kStockPlace).HasPicture()) {
    ++state_.StockPos;
    if (state_.StockPos > state_.DeckCount) state_.StockPos = kFirstStockPos;
  } else {
    state_.StockPos = kFirstStockPos;
  }
  table_.PlayWave("card");
  ShowStockCard();
}

void Game::RotateStock(int16_t n) {
  const int16_t end = state_.DeckCount;
  const CardNumber last = state_.Deck(end);
  const CardNumber secondLast = state_.Deck(static_cast<int16_t>(end - 1));
  for (int16_t i = end; i >= kFirstStockPos + n; --i) {
    state_.Deck(i) = state_.Deck(static_cast<int16_t>(i - n));
  }
  state_.Deck(kFirstStockPos) = last;
  if (n == 2) state_.Deck(kFirstStockPos + 1) = secondLast;
}

}  // namespace zarimbo
