#pragma once

#include <cstdint>
#include <vector>

#include "game/card.h"

namespace zarimbo {

// What a press on a card place or on the deck, or letting go of a choice,
// came to.
enum class PressOutcome {
  kNoGame,   // nothing has been dealt yet: the press means nothing
  kNotFree,  // a covered card, or the empty stock place: any choice is dropped
  kChosen,   // the first card towards a pair is chosen
  kRemoved,  // a king, or a pair that makes 13, has left the table
  kNoPair,   // the second card does not make 13 with the first: both stay, the choice is dropped
  kTurned,   // the deck turned the stock on: any choice is dropped
  kNoStock,  // the deck had no stock card to turn: any choice is dropped
  kDropped,  // the player let go of the card chosen, if any
};

// Everything a press changed that a player may be told of, with no words.
struct PressResult {
  PressOutcome outcome;
  CardNumber card;         // the card of the place pressed, 0 for none or the deck
  CardNumber partner;      // the card chosen before the press, 0 for none
  int16_t cardsLeft;       // pyramid cards left after the press
  CardNumber stockBefore;  // the stock place's card before the press, 0 for none
  CardNumber stockAfter;   // and after it
  // The pyramid cards that the press left free and were not before, from
  // the apex down.
  std::vector<CardNumber> freed = {};

  friend bool operator==(const PressResult&, const PressResult&) = default;
};

}  // namespace zarimbo
