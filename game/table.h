#pragma once

#include <cstdint>
#include <string>

#include "game/card.h"
#include "game/game_state.h"
#include "game/picture_control.h"

namespace zarimbo {

// Picture indices: the pyramid's slots 0..27 come first, then the face-up
// stock place.
inline constexpr int16_t kStockPlace = kPyramidCards;
inline constexpr int16_t kCardPlaces = kStockPlace + 1;

// All that the rules may touch of the table window: its card places, the
// discard marker, the count label, the card faces and the sound cue.
class Table {
 public:
  virtual ~Table() = default;

  // Card place index, 0..28.
  virtual PictureControl& Pic(int16_t index) = 0;
  virtual const PictureControl& Pic(int16_t index) const = 0;
  // The discard marker that removed pyramid pictures are moved onto.
  virtual const PictureControl& Picture1() const = 0;
  // Shows on the count label how many pyramid cards are left.
  virtual void ShowCardsLeft(int16_t cardsLeft) = 0;
  // Puts the face of a card, 1..52, into card place index.
  virtual void ShowCard(int16_t index, CardNumber cardNumber) = 0;
  // Empties card place index.
  virtual void ClearCard(int16_t index) = 0;
  // Starts a named sound and returns at once.
  virtual void PlayWave(const std::string& name) = 0;
};

}  // namespace zarimbo
