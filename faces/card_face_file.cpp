#include "faces/card_face_file.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <limits>

#include "faces/card_face_texts.h"
#include "faces/gif_reader.h"
#include "regular_file/regular_file.h"

namespace zarimbo {
namespace {

// A path as a player reads it: bytes that are no text in UTF-8 show as
// replacement characters.
QString ShownPath(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
  return QString::fromStdWString(path.native());
#else
  return QFile::decodeName(path.native().c_str());
#endif
}

}  // namespace

std::filesystem::path CardPicturePath(const std::filesystem::path& programFolder, CardNumber cardNumber) {
  return programFolder / CardFaceFileName(cardNumber);
}

// The faces are 142 x 190 pixels, twice their place: the bounds leave room
// for faces drawn more than twice as fine again, while 28 faces at both
// bounds still deal well within a second and 200 MiB. LZW gives at most 12
// bits a pixel, so the largest picture fits in 384 KiB. The size is checked
// before a byte is read, and the reading stops past the bound, in case the
// file grows meanwhile: a face of a gigabyte fails at once.
QImage ReadFace(const std::filesystem::path& path, QSize drawnPixels) {
  const auto failure = [&](const QString& reason) {
    //: An error that ends the game: %1 is the card picture's file, %2 why it
    //: cannot be read.
    return FaceError(CardFaceTexts::tr("cannot load card picture %1: %2").arg(ShownPath(path), reason));
  };
  const auto tooLarge = [&](qint64 size) {
    // Qt counts plurals in an int: a size past it reads as a large count.
    const int count = static_cast<int>(std::min<qint64>(size, std::numeric_limits<int>::max()));
    //: Why a card picture cannot be read: %1 is the file's size in bytes, and the plural follows it; %2 is
    //: the most bytes a card face may have.
    return failure(CardFaceTexts::tr("the file is %1 bytes, more than the %2 of a card face", nullptr, count)
                       .arg(size)
                       .arg(kMostFaceFileBytes));
  };
  RegularFile file(path);
  if (!file.Error().isEmpty()) throw failure(file.Error());
  if (file.Size() > kMostFaceFileBytes) throw tooLarge(file.Size());
  const QByteArray bytes = file.Read(kMostFaceFileBytes + 1);
  if (bytes.size() > kMostFaceFileBytes) throw tooLarge(file.Size());
  GifPicture face = ReadGif(bytes, kMostFaceSide, drawnPixels);
  if (face.picture.isNull()) throw failure(face.error);
  return std::move(face.picture);
}

}  // namespace zarimbo
