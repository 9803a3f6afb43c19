#pragma once

#include <QString>

#include "game/card.h"

namespace zarimbo {

// How a card, 1..52, is said aloud in the player's language: "Seven of
// Hearts".
QString CardName(CardNumber number);

}  // namespace zarimbo
