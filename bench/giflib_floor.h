#pragma once

#include <QByteArray>

#include "game/card.h"

namespace zarimbo::bench {

// The bytes of a card face's file, read from the program's folder as the
// game reads them; empty when the file cannot be read.
QByteArray ReadFaceFile(CardNumber cardNumber);

// Decodes a face with giflib's DGifSlurp into its colour indices and nothing
// more: what the game cannot do with less. False when giflib cannot.
bool DecodeWithGiflib(const QByteArray& bytes);

}  // namespace zarimbo::bench
