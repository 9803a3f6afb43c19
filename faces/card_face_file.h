#pragma once

#include <QImage>
#include <QString>
#include <stdexcept>
#include <string>

#include "game/card.h"

namespace zarimbo {

// The name of the file that holds the face of card 1..52, "card7.gif": the
// generator writes the faces under it and the game reads them by it.
inline std::string CardFaceFileName(CardNumber cardNumber) { return "card" + std::to_string(cardNumber) + ".gif"; }

// A card face that cannot be shown; the message names the file and why.
class FaceError : public std::runtime_error {
 public:
  explicit FaceError(const QString& message) : std::runtime_error(message.toStdString()) {}
  QString Message() const { return QString::fromStdString(what()); }
};

// The file of a card's face in the program's folder.
QString CardPicturePath(CardNumber cardNumber);

// The card's face, read afresh from its file; throws FaceError when the file
// is missing or is not a readable GIF.
QImage ReadFace(const QString& path);

}  // namespace zarimbo
