#pragma once

namespace zarimbo::tools {

enum class Suit { kClubs, kDiamonds, kHearts, kSpades };

// What card picture N shows. The game reads N modulo 13 as the value (1 the
// ace, 11..12 jack and queen, 0 the king), so each run of 13 numbers is one
// suit from ace to king: 1..13 clubs, 14..26 diamonds, 27..39 hearts and
// 40..52 spades.
struct CardIdentity {
  Suit suit;
  int rank;  // 1 ace .. 10, 11 jack, 12 queen, 13 king
};

inline constexpr int kCardCount = 52;

// The suit and rank of card number 1..52.
constexpr CardIdentity IdentifyCard(int number) {
  return {static_cast<Suit>((number - 1) / 13), (number - 1) % 13 + 1};
}

// Hearts and diamonds are printed in red, clubs and spades in black.
constexpr bool IsRed(Suit suit) { return suit == Suit::kDiamonds || suit == Suit::kHearts; }

}  // namespace zarimbo::tools
