#pragma once

#include <QImage>

namespace zarimbo {

// The deck's card back, compiled into the program, read afresh by the reader
// of the card faces at its own size: a null picture when it cannot be read.
QImage CardBack();

}  // namespace zarimbo
