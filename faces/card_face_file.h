#pragma once

#include <QImage>
#include <QString>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "game/card.h"

namespace zarimbo {

// The name of the file that holds the face of card 1..52, "card7.gif": the
// generator writes the faces under it and the game reads them by it.
inline std::string CardFaceFileName(CardNumber cardNumber) { return "card" + std::to_string(cardNumber) + ".gif"; }

// The largest picture that a card face may declare, each way, and the
// largest file that may hold one; past either the face is refused unread.
// Every GIF within the picture's bound fits in the file's.
inline constexpr int kMostFaceSide = 512;
inline constexpr qint64 kMostFaceFileBytes = 512 * 1024;

// A card face that cannot be shown; the message names the file and why.
class FaceError : public std::runtime_error {
 public:
  explicit FaceError(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};

// The file of a card's face in the program's folder.
std::filesystem::path CardPicturePath(const std::filesystem::path& programFolder, CardNumber cardNumber);

// The card's face, read afresh from its file, for a place of drawnPixels
// screen pixels: halved to them where that is how the place shows it, at
// its own size otherwise. Throws FaceError when the file is missing, is no
// regular file, is past the bounds above or is not a whole GIF of a card
// face's shape, as ReadGif reads one.
QImage ReadFace(const std::filesystem::path& path, QSize drawnPixels = {});

}  // namespace zarimbo
