// Draws the 52 card faces, card1.gif .. card52.gif, into the folder named on
// the command line. The game reads them from its own folder.
#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QString>
#include <cstdio>
#include <exception>

#include "card_face.h"
#include "file_bytes.h"
#include "game/card_identity.h"
#include "indexed_gif.h"
#include "picture_to_indexed.h"

using namespace zarimbo::tools;

namespace {

// The felt of the table, which the edges of the rounded corners blend into.
constexpr Rgb kTableGreen{0, 128, 0};

constexpr const char* kRankFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kRankFamily = "DejaVu Sans";

// The faces must come out the same on every machine, so a missing font is
// an error rather than a reason to fall back to another one.
bool LoadRankFont(QFont* font) {
  QFontDatabase::addApplicationFont(QString::fromUtf8(kRankFontFile));
  if (!QFontDatabase::families().contains(QString::fromUtf8(kRankFamily))) return false;
  *font = QFont(QString::fromUtf8(kRankFamily));
  font->setBold(true);
  font->setPixelSize(100);
  font->setHintingPreference(QFont::PreferNoHinting);
  return QFontInfo(*font).family() == QString::fromUtf8(kRankFamily) && QFontInfo(*font).bold();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  // A build machine need not have a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  QFont rankFont;
  if (!LoadRankFont(&rankFont)) {
    std::fprintf(stderr, "make_card_faces: the font %s Bold is missing (%s)\n", kRankFamily, kRankFontFile);
    return 1;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  try {
    for (zarimbo::CardNumber number = 1; number <= zarimbo::kCardsInPack; ++number) {
      const QImage face = PaintCardFace(zarimbo::IdentifyCard(number), rankFont);
      const QString path = folder + QStringLiteral("/card%1.gif").arg(number);
      WriteFileBytes(QFile::encodeName(path).toStdString(), EncodeGif(ToIndexedImage(face, kTableGreen)));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_card_faces: %s\n", e.what());
    return 1;
  }
  return 0;
}
