#pragma once

#include <cstdint>
#include <string>

#include "game/card.h"
#include "game/picture_control.h"
#include "game/pyramid.h"

namespace zarimbo {

// Picture indices: the pyramid's slots 0..27 come first, then the face-up
// stock place.
inline constexpr int16_t kStockPlace = kPyramidCards;
inline constexpr int16_t kCardPlaces = kStockPlace + 1;

// What the rules show on the table window: where its card places stand,
// the card faces in them and the sound cue. The rules only tell it; they
// keep their own record of everything they told.
class Table {
 public:
  virtual ~Table() = default;

  // Card place index, 0..28.
  virtual PictureControl& Pic(int16_t index) = 0;
  // Puts the face of a card, 1..52, into card place index.
  virtual void ShowCard(int16_t index, CardNumber cardNumber) = 0;
  // Empties card place index.
  virtual void ClearCard(int16_t index) = 0;
  // Starts a named sound and returns at once.
  virtual void PlayWave(const std::string& name) = 0;
};

}  // namespace zarimbo
