#pragma once

#include <QImage>

namespace zarimbo {

// The picture smoothed down to half its width and height, pixel for pixel
// as Qt's painter smooths it when it draws the picture at half its size:
// each pixel weighs its 2 x 2 pixels of the picture, those on the left and
// on top a little more, 129 to 127. An opaque picture gives an opaque one;
// a picture with an alpha channel gives premultiplied alpha. The width and
// the height must be even.
QImage HalvePicture(const QImage& picture);

}  // namespace zarimbo
