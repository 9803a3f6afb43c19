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
// alpha channel only when the picture has a transparent colour, whose pixels
// keep their colour with no alpha. It reads a GIF of a card face's shape: a
// screen and a frame of at most mostSide pixels each way, the frame filling
// the screen, every pixel a colour of its table, and before the frame no
// extension but graphic control blocks of the standard length. Any other
// file is refused with one message and nothing logged: a GIF that ends
// before its first picture does is "truncated", one whose screen, or first
// frame as far as its far corner reaches, is wider or taller than mostSide
// is refused with that size before anything is made of it, one whose LZW
// minimum code size is past 8 says so, one whose pixels' LZW data cannot be
// decoded whole is "damaged", and the rest are "Unable to read image data",
// as Qt says it. Where drawnPixels is half the picture's size, the picture
// comes already halved, as HalveIndexedPicture halves it, without the whole
// picture ever being made.
GifPicture ReadGif(const QByteArray& bytes, int mostSide, QSize drawnPixels = {});

}  // namespace zarimbo
