#include "game/game.h"

#include <algorithm>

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
    PlaceCard(slot);
  }
  ClearStockCard();
  Shuffle(state_.Deck, random_);
}

void Game::ShowPyramid() {
  for (int16_t p = 1; p <= kPyramidCards; ++p) table_.ShowCard(p - 1, state_.Deck(p));
}

void Game::SetState(const GameState& state) {
  state_ = state;
  for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
    PictureControl& picture = table_.Pic(slot);
    const Place place = state_.Places(slot);
    picture.Move(place.left, place.top);
    picture.SetVisible(!IsRemoved(state_, slot));
    picture.SetEnabled(!IsRemoved(state_, slot));
  }
  if (state_.StockShown) {
    ShowStockCard();
  } else {
    ClearStockCard();
  }
}

PressResult Game::Pic_Click(int16_t Index) {
  PressResult result = Before(CardAt(Index));
  // Before the first deal the places are blank; a press on one means nothing.
  if (!Dealt()) return After(result, PressOutcome::kNoGame);
  const std::vector<int16_t> freeBefore = FreeSlots();
  const PressOutcome outcome = Play(Index);
  result.freed = FreedSince(freeBefore);
  return After(result, outcome);
}

// Select, pair and remove.
PressOutcome Game::Play(int16_t index) {
  if (!TakesClick(index)) {
    state_.SelCount = 0;
    return PressOutcome::kNotFree;
  }
  Select(index);
  if (CardValue(state_.Deck(state_.Sel(1))) == kKingValue) {
    RemoveKing(index);
    return PressOutcome::kRemoved;
  }
  if (state_.SelCount < 2) return PressOutcome::kChosen;
  return TryPair() ? PressOutcome::kRemoved : PressOutcome::kNoPair;
}

// The cards of the slots free now that were not among those given.
std::vector<CardNumber> Game::FreedSince(const std::vector<int16_t>& freeBefore) const {
  std::vector<CardNumber> freed;
  for (const int16_t slot : FreeSlots()) {
    if (std::find(freeBefore.begin(), freeBefore.end(), slot) == freeBefore.end()) {
      freed.push_back(state_.Deck(slot + 1));
    }
  }
  return freed;
}

std::vector<int16_t> Game::FreeSlots() const {
  std::vector<int16_t> free;
  for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
    if (!IsRemoved(state_, slot) && IsFree(state_, slot)) free.push_back(slot);
  }
  return free;
}

PressResult Game::DropChoice() {
  PressResult result = Before(0);
  state_.SelCount = 0;
  return After(result, PressOutcome::kDropped);
}

// What a press starts from: the card pressed, the card already chosen and
// the stock place's card.
PressResult Game::Before(CardNumber pressed) const {
  const CardNumber partner = state_.SelCount == 1 ? state_.Deck(state_.Sel(1)) : CardNumber{0};
  return {PressOutcome::kNoGame, pressed, partner, 0, StockCard(), 0};
}

PressResult Game::After(PressResult result, PressOutcome outcome) const {
  result.outcome = outcome;
  result.cardsLeft = kPyramidCards - state_.RemovedCount;
  result.stockAfter = StockCard();
  return result;
}

// The card that place index shows, 0 for none.
CardNumber Game::CardAt(int16_t index) const { return index == kStockPlace ? StockCard() : state_.Deck(index + 1); }

CardNumber Game::StockCard() const { return state_.StockShown ? state_.Deck(state_.StockPos) : CardNumber{0}; }

bool Game::TakesClick(int16_t index) const {
  // An empty stock place has no card to offer, however free it is.
  if (index == kStockPlace && !state_.StockShown) return false;
  return IsFree(state_, index);
}

void Game::Select(int16_t index) {
  ++state_.SelCount;
  state_.Sel(state_.SelCount) = index == kStockPlace ? state_.StockPos : index + 1;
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
      RemovePyramidCard(p - 1);
    }
  }
  for (const int16_t p : {first, second}) {
    if (p <= kPyramidCards) ++state_.RemovedCount;
  }
  return true;
}

// Top first, then Left, as the picture is told.
void Game::PlaceCard(int16_t slot) {
  const Place home = HomeOf(slot);
  state_.Places(slot) = home;
  PictureControl& picture = table_.Pic(slot);
  picture.SetTop(home.top);
  picture.SetLeft(home.left);
}

void Game::RemovePyramidCard(int16_t slot) {
  state_.Places(slot) = kMarkerPlace;
  PictureControl& picture = table_.Pic(slot);
  picture.Move(kMarkerPlace.left, kMarkerPlace.top);
  picture.SetVisible(false);
  picture.SetEnabled(false);
}

void Game::RemoveStockCard(int16_t p) {
  RemoveFromDeck(state_, p);
  if (state_.StockPos >= kFirstStockPos) {
    ShowStockCard();
  } else {
    state_.StockPos = kFirstStockPos;
    ClearStockCard();
  }
}

void Game::ShowStockCard() {
  state_.StockShown = true;
  table_.ShowCard(kStockPlace, state_.Deck(state_.StockPos));
}

void Game::ClearStockCard() {
  state_.StockShown = false;
  table_.ClearCard(kStockPlace);
}

PressResult Game::NewCard_Click() {
  PressResult result = Before(0);
  const int16_t stockCards = state_.DeckCount - kPyramidCards;
  PressOutcome outcome = PressOutcome::kNoStock;
  if (stockCards >= kFullTurnMinimum) {
    TurnStock();
    outcome = PressOutcome::kTurned;
  } else if (stockCards > 0) {
    TurnSmallStock();
    outcome = PressOutcome::kTurned;
  }
  state_.SelCount = 0;
  return After(result, outcome);
}

void Game::TurnStock() {
  if (state_.StockPos == state_.DeckCount) state_.StockPos = kRestartPos;
  state_.StockPos += kTurnStep;
  if (state_.StockPos > state_.DeckCount) {
    RotateStock(state_, state_.StockPos - state_.DeckCount);
    state_.StockPos = kRestartPos;
  }
  table_.PlayWave(kCardCue);
  ShowStockCard();
}

void Game::TurnSmallStock() {
  // Too few cards to turn three on: each click shows the next one, round and
  // round, starting with the first when the stock place is empty.
  if (state_.StockShown) {
    ++state_.StockPos;
    if (state_.StockPos > state_.DeckCount) state_.StockPos = kFirstStockPos;
  } else {
    state_.StockPos = kFirstStockPos;
  }
  table_.PlayWave(kCardCue);
  ShowStockCard();
}

}  // namespace zarimbo
