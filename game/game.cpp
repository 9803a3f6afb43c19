#include "game/game.h"

#include "game/card_cue.h"
#include "game/pyramid.h"
#include "game/shuffle.h"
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

Game::Game(Table& table, RandomSource& random) : table_(table), random_(random) {}

void Game::NewDeal() {
  state_.DeckCount = kCardsInPack;
  state_.StockPos = kFirstStockPos;
  state_.RemovedCount = 0;
  state_.SelCount = 0;
  state_.Deck.Fill(0);
  for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
    PictureControl& picture = table_.Pic(slot);
    picture.SetEnabled(true);
    picture.SetVisible(true);
    PlaceCard(table_, slot);
  }
  table_.ClearCard(kStockPlace);
  Shuffle(state_.Deck, random_);
}

PlaceClick Game::Pic_Click(int16_t Index) {
  // Before the first deal the places are blank; a click on one means nothing.
  if (!Dealt()) return PlaceClick::kNoGame;
  PlaceClick result = PlaceClick::kChosen;
  if (!TakesClick(Index)) {
    state_.SelCount = 0;
    result = PlaceClick::kNotFree;
  } else {
    Select(Index);
    if (CardValue(state_.Deck(state_.Sel(1))) == kKingValue) {
      RemoveKing(Index);
      result = PlaceClick::kRemoved;
    } else if (state_.SelCount == 2) {
      result = TryPair() ? PlaceClick::kRemoved : PlaceClick::kNoPair;
    }
  }
  WriteLabel();
  return result;
}

bool Game::TakesClick(int16_t index) const {
  // An empty stock place has no card to offer, however free it is.
  if (index == kStockPlace && !table_.Pic(kStockPlace).HasPicture()) return false;
  return IsFree(table_, index);
}

void Game::Select(int16_t index) {
  ++state_.SelCount;
  state_.Sel(state_.SelCount) = index == kStockPlace ? state_.StockPos : static_cast<int16_t>(index + 1);
}

void Game::RemoveKing(int16_t index) {
  table_.PlayWave(kCardCue);
  state_.SelCount = 0;
  if (index == kStockPlace) {
    RemoveStockCard(state_.StockPos);
  } else {
    RemovePyramidCard(index);
    ++state_.RemovedCount;
  }
}

bool Game::TryPair() {
  state_.SelCount = 0;
  const int16_t first = state_.Sel(1);
  const int16_t second = state_.Sel(2);
  if (CardValue(state_.Deck(first)) + CardValue(state_.Deck(second)) != kPairSum) return false;
  table_.PlayWave(kCardCue);
  // The first card clicked leaves first: a stock card closes its gap in the
  // deck before a pyramid picture moves.
  for (const int16_t p : {first, second}) {
    if (p > kPyramidCards) {
      RemoveStockCard(p);
    } else {
      RemovePyramidCard(static_cast<int16_t>(p - 1));
    }
  }
  for (const int16_t p : {first, second}) {
    if (p <= kPyramidCards) ++state_.RemovedCount;
  }
  return true;
}

void Game::RemovePyramidCard(int16_t slot) {
  const PictureControl& marker = table_.Picture1();
  PictureControl& picture = table_.Pic(slot);
  picture.Move(marker.Left(), marker.Top());
  picture.SetVisible(false);
  picture.SetEnabled(false);
}

void Game::RemoveStockCard(int16_t p) {
  RemoveFromDeck(state_, p);
  if (state_.StockPos >= kFirstStockPos) {
    ShowStockCard();
  } else {
    state_.StockPos = kFirstStockPos;
    table_.ClearCard(kStockPlace);
  }
}

void Game::ShowStockCard() { table_.ShowCard(kStockPlace, state_.Deck(state_.StockPos)); }

void Game::WriteLabel() { table_.ShowCardsLeft(static_cast<int16_t>(kPyramidCards - state_.RemovedCount)); }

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
