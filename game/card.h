#pragma once

#include <cstdint>

namespace zarimbo {

// A card of the pack, 1..52; 0 only in a deck that has not been filled yet.
// Each run of 13 numbers is one suit, and the number names the card's picture.
using CardNumber = int16_t;

inline constexpr int16_t kCardsInPack = 52;
inline constexpr int16_t kCardsInSuit = 13;

// Two cards whose values add up to this leave the table together.
inline constexpr int16_t kPairSum = 13;

// The value of a king: a king leaves the table alone.
inline constexpr int16_t kKingValue = 0;

// The value the rules play with: the number modulo 13, so 1..12 for the
// ordinary cards and 0 for the kings (13, 26, 39, 52) and for no card at all.
constexpr int16_t CardValue(CardNumber n) { return n % kCardsInSuit; }

}  // namespace zarimbo
