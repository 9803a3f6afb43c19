#include "game/card_cue.h"
#include "game/game.h"
#include "game/stock_order.h"

namespace zarimbo {
namespace {

// The most cards RotateStock carries to the front: a turn that does not
// start on the last card runs past the end of the stock by at most one card
// fewer than it moves on.
constexpr int16_t kMostCarried = kTurnStep - 1;

// The fewest stock cards that turn three on. A turn from the last card
// reaches kLastCardRestartPos, which may lie past the end of the stock by no
// more than a rotation carries; kRestartPos, where a rotated stock is shown,
// then lies inside the stock as well.
constexpr int16_t kFullTurnMinimum = kLastCardRestartPos - kMostCarried - kPyramidCards;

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
    RotateStock(state_, static_cast<int16_t>(state_.StockPos - state_.DeckCount));
    state_.StockPos = kRestartPos;
  }
  table_.PlayWave(kCardCue);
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
  table_.PlayWave(kCardCue);
  ShowStockCard();
}

}  // namespace zarimbo
