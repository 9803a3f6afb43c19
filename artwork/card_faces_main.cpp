// Draws the 52 card faces, card1.gif .. card52.gif, into the folder named on
// the command line. The game reads them from its own folder.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>
#include <exception>

#include "card_face.h"
#include "faces/card_face_file.h"
#include "file_bytes.h"
#include "game/card_identity.h"
#include "indexed_gif.h"
#include "picture_to_indexed.h"
#include "window/table_colours.h"

using namespace zarimbo::artwork;

namespace {

// The felt of the table, which the edges of the rounded corners blend into.
Rgb TableGreen() {
  const QColor& green = zarimbo::kTableGreen;
  return {static_cast<uint8_t>(green.red()), static_cast<uint8_t>(green.green()), static_cast<uint8_t>(green.blue())};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  try {
    for (zarimbo::CardNumber number = 1; number <= zarimbo::kCardsInPack; ++number) {
      const QImage face = PaintCardFace(zarimbo::IdentifyCard(number));
      const QString path = folder + '/' + QString::fromStdString(zarimbo::CardFaceFileName(number));
      WriteFileBytes(QFile::encodeName(path).toStdString(), EncodeGif(ToIndexedImage(face, TableGreen())));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_card_faces: %s\n", e.what());
    return 1;
  }
  return 0;
}
