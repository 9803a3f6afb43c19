#pragma once

#include "icon_image.h"

namespace zarimbo::artwork {

// The window's icon at one size: a red heart with a grey shadow along its
// right and lower edge, on a transparent background.
IconImage DrawHeartIcon(int size);

}  // namespace zarimbo::artwork
