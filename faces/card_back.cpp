#include "faces/card_back.h"

#include <QFile>

#include "faces/card_face_file.h"
#include "faces/gif_reader.h"

namespace zarimbo {

QImage CardBack() {
  QFile file(QStringLiteral(":/card_back.gif"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return ReadGif(file.readAll(), kMostFaceSide).picture;
}

}  // namespace zarimbo
