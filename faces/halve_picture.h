#pragma once

#include <QImage>
#include <array>
#include <cstdint>
#include <span>

namespace zarimbo {

// The picture smoothed down to half its width and height, pixel for pixel
// as Qt's painter smooths it when it draws the picture at half its size:
// each pixel weighs its 2 x 2 pixels of the picture, those on the left and
// on top a little more, 129 to 127. An opaque picture gives an opaque one;
// a picture with an alpha channel gives premultiplied alpha. The width and
// the height must be even.
QImage HalvePicture(const QImage& picture);

// The colours of a picture of colour indices, 256 of them.
using Colours = std::array<QRgb, 256>;

// The same halving of the picture that rows of colour indices make, each
// row `width` indices long, without making the picture first: a card face
// is read straight to the size of its place. With `alpha` the colours carry
// an alpha channel.
QImage HalveIndexedPicture(std::span<const std::uint8_t* const> rows, int width, const Colours& colours, bool alpha);

}  // namespace zarimbo
