#pragma once

#include <QImage>

#include "game/card_identity.h"
#include "window/table_layout.h"

namespace zarimbo::artwork {

// The face of one card at twice the size of its place on the table, with a
// transparent surround outside its rounded corners.
QImage PaintCardFace(const CardIdentity& card);

}  // namespace zarimbo::artwork
