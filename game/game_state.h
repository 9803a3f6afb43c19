#pragma once

#include <cstdint>

#include "game/card.h"
#include "game/fixed_array.h"
#include "game/pyramid.h"

namespace zarimbo {

// The first stock position, just after the pyramid.
inline constexpr int16_t kFirstStockPos = kPyramidCards + 1;
// Cards turned by one click on the deck.
inline constexpr int16_t kTurnStep = 3;
// Where a turn starts again after carrying the end of the stock to its front.
inline constexpr int16_t kRestartPos = kFirstStockPos + kTurnStep;
// What a turn shows after the face-up card was the last one of the stock.
inline constexpr int16_t kLastCardRestartPos = kRestartPos + kTurnStep;

using DeckArray = FixedArray<CardNumber, 1, kCardsInPack>;
using PlaceArray = FixedArray<Place, 0, kPyramidCards - 1>;

// Every pyramid slot at its home place.
constexpr PlaceArray HomePlaces() {
  PlaceArray places;
  for (int16_t slot = 0; slot < kPyramidCards; ++slot) places(slot) = HomeOf(slot);
  return places;
}

// The one game in progress. The deck and the counters are zero until the
// first deal; the pyramid's pictures stand at home.
struct GameState {
  DeckArray Deck;                 // card number at each deck position
  int16_t SelCount = 0;           // cards selected towards a pair, 0..2
  FixedArray<int16_t, 1, 2> Sel;  // deck positions of the selected cards
  int16_t DeckCount = 0;          // last deck position still in play
  int16_t StockPos = 0;           // deck position the stock place stands for
  int16_t RemovedCount = 0;       // pyramid cards removed this game
  // Where each pyramid slot's picture was put; a removed card's is the
  // marker's, and that is the only record of its removal.
  PlaceArray Places = HomePlaces();
  bool StockShown = false;  // whether the stock place shows StockPos's card

  friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace zarimbo
