#pragma once

#include <cmath>

namespace zarimbo {

// Twips per device-independent pixel; Qt scales those pixels to the screen,
// so the table grows with the screen's scale factor.
inline constexpr float kTwipsPerPixel = 15;

// The pixel, rounded, at which a twip coordinate lands.
inline int TwipsToPixels(float twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

}  // namespace zarimbo
