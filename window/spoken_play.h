#pragma once

#include <QString>
#include <cstdint>

#include "game/card.h"
#include "game/place_click.h"

namespace zarimbo {

// What a player who cannot see the table hears of the play, in the player's
// language: the result of each move in a phrase or two, and where each card
// place stands.

// What the window saw of a press on a card place.
struct PlacePress {
  PlaceClick click;
  CardNumber card;         // the card the place showed, 0 for none
  CardNumber chosen;       // the card chosen before the press, 0 for none
  int16_t cardsLeft;       // pyramid cards left after the press
  CardNumber stockBefore;  // the stock place's card before the press, 0 for none
  CardNumber stockAfter;   // and after it
};

// How to start a game, with the key of New Game: "Press Ctrl+N for a new
// game".
QString SayHowToStart(const QString& newGameKey);
// What a press on a card place came to; howToStart is what a press before
// the first deal says.
QString SayPlacePress(const PlacePress& press, const QString& howToStart);
// What a press on the deck came to: the card the stock place shows now (0
// when the stock has none) and the card whose choice the turn dropped (0
// for none).
QString SayDeckPress(CardNumber stockCard, CardNumber dropped);
// What New Game came to.
QString SayNewGame();

// Where a pyramid slot, 0..27, stands, and whether its card is free.
QString DescribePyramidSlot(int16_t slot, bool free);
// What the stock place is, once a game is dealt.
QString DescribeStockPlace();

}  // namespace zarimbo
