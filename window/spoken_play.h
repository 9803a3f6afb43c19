#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

#include "game/card.h"
#include "game/press_result.h"

namespace zarimbo {

// What a player who cannot see the table hears of the play, in the player's
// language: the result of each move in a phrase or two, and where each card
// place stands.

// How to start a game, with the key of New Game: "Press Ctrl+N for a new
// game".
QString SayHowToStart(const QString& newGameKey);
// What a press on a card place or on the deck came to; howToStart is what a
// press before the first deal says.
QString SayPress(const PressResult& press, const QString& howToStart);
// What New Game came to, followed by what is said of the place with the
// focus, sentence by sentence.
QString SayNewGame(const QStringList& focusedPlace);

// Where a pyramid slot, 0..27, stands, and whether its card is free.
QString DescribePyramidSlot(int16_t slot, bool free);
// What the stock place is, once a game is dealt.
QString DescribeStockPlace();

}  // namespace zarimbo
