#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace zarimbo {

// The first picture of a GIF, or why there is none.
struct GifPicture {
  QImage picture;
  // Empty when there is a picture.
  QString error;
};

// Decodes the first picture of the GIF in bytes into 32-bit pixels, with an
// alpha channel only when the picture has a transparent colour: the picture
// and the error message that Qt's GIF reader would give. An ordinary GIF
// goes through giflib, straight from the bytes to the pixels; one that
// giflib cannot take, or of a shape where the two readers differ, goes
// through Qt's reader. Two errors are the reader's own, where Qt's reader
// would give a part of a picture or flood the log before it fails: a GIF
// that ends before its first picture does is "truncated", and one whose
// screen or first frame is wider or taller than mostSide is refused with its
// size, before anything is made of it. Where drawnPixels is half the
// picture's size, giflib's picture comes already halved, as HalvePicture
// halves it, without the whole picture ever being made.
GifPicture ReadGif(const QByteArray& bytes, int mostSide, QSize drawnPixels = {});

}  // namespace zarimbo
