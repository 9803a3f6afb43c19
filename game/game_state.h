#pragma once

#include <cstdint>

#include "game/card.h"
#include "game/fixed_array.h"

namespace zarimbo {

// Deck positions 1..28 are the pyramid, position p shown by slot p - 1.
inline constexpr int16_t kPyramidCards = 28;
// The first stock position, just after the pyramid.
inline constexpr int16_t kFirstStockPos = kPyramidCards + 1;
// Cards turned by one click on the deck.
inline constexpr int16_t kTurnStep = 3;
// Where a turn starts again after carrying the end of the stock to its front.
inline constexpr int16_t kRestartPos = kFirstStockPos + kTurnStep;
// What a turn shows after the face-up card was the last one of the stock.
inline constexpr int16_t kLastCardRestartPos = kRestartPos + kTurnStep;

using DeckArray = FixedArray<CardNumber, 1, kCardsInPack>;

// The one game in progress. Everything is zero until the first deal.
struct GameState {
  DeckArray Deck;                 // card number at each deck position
  int16_t SelCount = 0;           // cards selected towards a pair, 0..2
  FixedArray<int16_t, 1, 2> Sel;  // deck positions of the selected cards
  int16_t DeckCount = 0;          // last deck position still in play
  int16_t StockPos = 0;           // deck position the stock place stands for
  int16_t RemovedCount = 0;       // pyramid cards removed this game

  friend bool operator==(const GameState&, const GameState&) = default;
};

}  // namespace zarimbo
