#pragma once

#include <QString>
#include <span>

#include "game/card.h"
#include "picture_box.h"

namespace zarimbo {

// The file that holds the face of a card, 1..52: "card<N>.gif" in the
// program's folder.
QString CardPicturePath(CardNumber cardNumber);

// Reads the card's face from its file, afresh at every call, and shows it in
// the control, which is then named for the card ("Seven of Hearts"). A file
// that is missing or is not a readable GIF ends the program with an error
// that names it.
void ShowCard(PictureBox& control, CardNumber cardNumber);

// ShowCard for each control in turn with the card beside it, the files read
// side by side on a few threads: each is read once, and the first control
// whose file cannot be read ends the program after those before it have
// shown their cards, as one ShowCard after another would.
void ShowCards(std::span<PictureBox* const> controls, std::span<const CardNumber> cardNumbers);

// Empties the control: it shows nothing, and is named an empty card place.
void ClearCard(PictureBox& control);

}  // namespace zarimbo
