#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <span>

namespace zarimbo {

// The colours of a picture of colour indices, 256 of them.
using Colours = std::array<QRgb, 256>;

// The picture that rows of colour indices make, each row `width` indices
// long, smoothed down to half its width and height without making the
// picture first, pixel for pixel as Qt's painter smooths a picture when it
// draws it at half its size: each pixel weighs its 2 x 2 pixels of the
// picture, those on the left and on top a little more, 129 to 127. With
// `alpha` the colours carry an alpha channel and the half has premultiplied
// alpha; without, it is opaque. The width and the number of rows must be
// even.
QImage HalveIndexedPicture(std::span<const std::uint8_t* const> rows, int width, const Colours& colours, bool alpha);

}  // namespace zarimbo
