#include "faces/card_face_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "faces/gif_reader.h"
#include "program/program_folder.h"

namespace zarimbo {

QString CardPicturePath(CardNumber cardNumber) {
  return ProgramFolder() + QDir::separator() + QString::fromStdString(CardFaceFileName(cardNumber));
}

QImage ReadFace(const QString& path) {
  const auto failure = [&](const QString& reason) {
    //: An error that ends the game: %1 is the card picture's file, %2 why it
    //: cannot be read.
    return FaceError(QCoreApplication::translate("CardFace", "cannot load card picture %1: %2").arg(path, reason));
  };
  // Reading a pipe or a device would wait for ever instead of failing.
  if (const QFileInfo info(path); info.exists() && !info.isFile())
    throw failure(QCoreApplication::translate("CardFace", "not a regular file"));
  // Opened here so that the error says why a file cannot be read; the
  // picture reader only knows that it found nothing.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw failure(file.errorString());
  GifPicture face = ReadGif(file.readAll());
  if (face.picture.isNull()) throw failure(face.error);
  return std::move(face.picture);
}

}  // namespace zarimbo
