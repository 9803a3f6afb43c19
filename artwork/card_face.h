#pragma once

#include <QImage>

#include "game/card_identity.h"

namespace zarimbo::artwork {

inline constexpr int kFaceWidth = 142;
inline constexpr int kFaceHeight = 190;

// The face of one card at twice the size of its place on the table, with a
// transparent surround outside its rounded corners.
QImage PaintCardFace(const CardIdentity& card);

}  // namespace zarimbo::artwork
