#pragma once

#include <QString>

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

// Empties the control: it shows nothing, and is named an empty card place.
void ClearCard(PictureBox& control);

}  // namespace zarimbo
