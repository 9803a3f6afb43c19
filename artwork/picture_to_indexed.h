#pragma once

#include <QImage>

#include "indexed_gif.h"

namespace zarimbo::artwork {

// The painted picture with at most 255 colours and one transparent index.
// Pixels less than half covered become transparent; edge pixels more than
// half covered are blended over the backdrop, the colour they will be seen
// against. The transparent entry itself holds the backdrop too, for readers
// that ignore transparency.
IndexedImage ToIndexedImage(const QImage& picture, Rgb backdrop);

}  // namespace zarimbo::artwork
