#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "card.h"
#include "game_state.h"
#include "picture_control.h"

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
  // Rewrites the count label.
  virtual void SetLeftCaption(const std::string& caption) = 0;
  // Puts the face of a card, 1..52, into a card place.
  virtual void ShowCard(PictureControl& control, CardNumber cardNumber) = 0;
  // Puts the faces of several cards into their places, the first card into
  // the first place, with the result of one ShowCard after another; a table
  // may read the faces side by side.
  virtual void ShowCards(std::span<PictureControl* const> controls, std::span<const CardNumber> cardNumbers) {
    for (std::size_t i = 0; i < controls.size() && i < cardNumbers.size(); ++i) ShowCard(*controls[i], cardNumbers[i]);
  }
  // Empties a card place.
  virtual void ClearCard(PictureControl& control) = 0;
  // Starts a named sound and returns at once.
  virtual void PlayWave(const std::string& name) = 0;
};

}  // namespace zarimbo
