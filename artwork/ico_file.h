#pragma once

#include <cstdint>
#include <vector>

#include "icon_image.h"

namespace zarimbo::artwork {

// The bytes of a Windows .ico file holding the images in the order given,
// each as a 4-bit BMP with the VGA palette and a 1-bit transparency mask.
std::vector<uint8_t> EncodeIco(const std::vector<IconImage>& images);

}  // namespace zarimbo::artwork
