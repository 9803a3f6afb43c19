#include "game/card_cue.h"
#include "game/game.h"
#include "game/pyramid.h"
#include "game/stock_order.h"

namespace zarimbo {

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

}  // namespace zarimbo
