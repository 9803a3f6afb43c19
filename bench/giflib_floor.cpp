#include "giflib_floor.h"

#include <gif_lib.h>

#include <QFile>
#include <algorithm>
#include <cstring>

#include "faces/card_face_file.h"
#include "program/program_folder.h"

namespace zarimbo::bench {
namespace {

// The bytes that giflib reads from, and how far it has come.
struct GifBytes {
  const QByteArray* bytes;
  qsizetype at;
};

int ReadGifBytes(GifFileType* gif, GifByteType* into, int wanted) {
  auto* source = static_cast<GifBytes*>(gif->UserData);
  const int count = static_cast<int>(std::min<qsizetype>(wanted, source->bytes->size() - source->at));
  std::memcpy(into, source->bytes->constData() + source->at, static_cast<std::size_t>(count));
  source->at += count;
  return count;
}

}  // namespace

QByteArray ReadFaceFile(CardNumber cardNumber) {
  QFile file(CardPicturePath(ProgramFolder(), cardNumber));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool DecodeWithGiflib(const QByteArray& bytes) {
  GifBytes source{&bytes, 0};
  int error = 0;
  GifFileType* gif = DGifOpen(&source, ReadGifBytes, &error);
  if (gif == nullptr) return false;
  const bool decoded = DGifSlurp(gif) != GIF_ERROR && gif->ImageCount > 0;
  DGifCloseFile(gif, &error);
  return decoded;
}

}  // namespace zarimbo::bench
