#pragma once

namespace zarimbo {

// What a click on a card place came to, for whoever tells the player of it.
enum class PlaceClick {
  kNoGame,   // nothing has been dealt yet: the click means nothing
  kNotFree,  // a covered card, or the empty stock place: any choice is dropped
  kChosen,   // the first card towards a pair is chosen
  kRemoved,  // a king, or a pair that makes 13, has left the table
  kNoPair,   // the second card does not make 13 with the first: both stay, the choice is dropped
};

}  // namespace zarimbo
