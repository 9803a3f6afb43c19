#pragma once

#include "window/twips.h"

namespace zarimbo {

// The table window's fixed layout, in twips.
inline constexpr float kClientWidth = 8775;
inline constexpr float kClientHeight = 4500;
// Where the table's top-left corner opens on the screen.
inline constexpr int kInitialLeftPixels = 203;
inline constexpr int kInitialTopPixels = 135;

// A card place of the pyramid or the stock.
inline constexpr float kCardWidth = 1065;
inline constexpr float kCardHeight = 1425;
// A card face holds twice the pixels of its place: sharp up to a screen
// scale of 2.
inline constexpr int kFaceScale = 2;
inline constexpr int kFaceWidth = kFaceScale * static_cast<int>(kCardWidth / kTwipsPerPixel);
inline constexpr int kFaceHeight = kFaceScale * static_cast<int>(kCardHeight / kTwipsPerPixel);
static_assert(kFaceWidth * kTwipsPerPixel == kFaceScale * kCardWidth, "a card place is whole pixels wide");
static_assert(kFaceHeight * kTwipsPerPixel == kFaceScale * kCardHeight, "a card place is whole pixels high");

// The discard marker, which stands at kMarkerPlace, where the rules lay
// removed cards.
inline constexpr float kMarkerWidth = 1215;
inline constexpr float kMarkerHeight = 1455;

inline constexpr float kLabelLeft = 3600;
inline constexpr float kLabelTop = 120;
inline constexpr float kLabelWidth = 1575;
inline constexpr float kLabelHeight = 255;
// The label's 9.75 point font at 96 dots per inch.
inline constexpr int kLabelFontPixels = 13;
// Its 9 point font for Chinese, Japanese and Korean captions.
inline constexpr int kLabelCjkFontPixels = 12;

inline constexpr float kStockPlaceLeft = 1320;
inline constexpr float kStockPlaceTop = 120;

inline constexpr float kDeckLeft = 120;
inline constexpr float kDeckTop = 120;
// The card back at its natural size: as wide as a card, a pixel taller.
inline constexpr float kDeckWidth = kCardWidth;
inline constexpr float kDeckHeight = 1440;

inline constexpr float kLineLength = 10800;

}  // namespace zarimbo
