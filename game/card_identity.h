#pragma once

#include "game/card.h"

namespace zarimbo {

enum class Suit { kClubs, kDiamonds, kHearts, kSpades };

// What card N shows. The rules read N modulo 13 as the value (1 the ace,
// 11..12 jack and queen, 0 the king), so each run of 13 numbers is one suit
// from ace to king: 1..13 clubs, 14..26 diamonds, 27..39 hearts and 40..52
// spades. The faces are drawn, and the cards named, from this alone.
struct CardIdentity {
  Suit suit;
  int rank;  // 1 ace .. 10, 11 jack, 12 queen, 13 king
};

// The suit and rank of card number 1..52.
constexpr CardIdentity IdentifyCard(CardNumber number) {
  return {static_cast<Suit>((number - 1) / kCardsInSuit), (number - 1) % kCardsInSuit + 1};
}

// Hearts and diamonds are printed in red, clubs and spades in black.
constexpr bool IsRed(Suit suit) { return suit == Suit::kDiamonds || suit == Suit::kHearts; }

}  // namespace zarimbo
