#pragma once

#include <QPainterPath>

#include "game/card_identity.h"

namespace zarimbo::artwork {

// The suit's symbol as a filled outline, upright, centred on the origin and
// reaching from -1 to 1 in height (y grows downwards, as on the screen).
QPainterPath SuitSymbol(Suit suit);

}  // namespace zarimbo::artwork
