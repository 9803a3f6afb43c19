// Any bytes in a card's file: the reader the game uses gives a picture or
// a failure, never a crash or a hang, and a picture read straight to half
// its size is the picture as Qt's painter halves it.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "../faces/painted_half.h"
#include "faces/card_face_file.h"
#include "faces/gif_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const zarimbo::GifPicture whole = zarimbo::ReadGif(bytes, zarimbo::kMostFaceSide);
  const QSize half = whole.picture.size() / 2;
  if (whole.picture.isNull() || half * 2 != whole.picture.size()) return 0;
  const zarimbo::GifPicture halved = zarimbo::ReadGif(bytes, zarimbo::kMostFaceSide, half);
  if (halved.picture.convertToFormat(QImage::Format_ARGB32_Premultiplied) != PaintedHalf(whole.picture)) {
    std::fputs("the picture read to half its size is not the picture halved\n", stderr);
    std::abort();
  }
  return 0;
}
