#pragma once

#include "indexed_gif.h"

namespace zarimbo::artwork {

// The deck's card back, 71 x 96: a black border with cut corners around a
// white card crossed by a red grid of lines at every fifth pixel.
IndexedImage DrawCardBack();

}  // namespace zarimbo::artwork
