// The deck's card back, read with giflib for what the file says about itself
// and with the game's reader for what the window shows.
#include <gif_lib.h>

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <memory>

#include "faces/card_back.h"

namespace {

const QString kPath = QStringLiteral(ZARIMBO_CARD_BACK);
constexpr int kWidth = 71;
constexpr int kHeight = 96;
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kBlack = qRgb(0, 0, 0);

// The picture as the table window's description gives it, written out
// separately from the generator's own drawing.
QRgb Expected(int x, int y) {
  const bool left = x == 0, right = x == kWidth - 1, top = y == 0, bottom = y == kHeight - 1;
  if ((left || right) && (top || bottom)) return kWhite;
  if (left || right || top || bottom) return kBlack;
  if ((x == 1 || x == kWidth - 2) && (y == 1 || y == kHeight - 2)) return kBlack;
  // The grid's lines stop where they meet the outermost lines, leaving a
  // white margin of four pixels inside the border all round.
  const bool insideGrid = x >= 5 && x <= 65 && y >= 5 && y <= 90;
  const bool onLine = x % 5 == 0 || y % 5 == 0;
  return insideGrid && onLine ? kRed : kWhite;
}

struct GifCloser {
  void operator()(GifFileType* gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, GifCloser>;

GifFile Slurp(const QString& path) {
  int error = 0;
  GifFile gif(DGifOpenFileName(QFile::encodeName(path).constData(), &error));
  if (gif && DGifSlurp(gif.get()) != GIF_OK) return nullptr;
  return gif;
}

}  // namespace

class CardBackTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    image_ = zarimbo::CardBack();
    QVERIFY(!image_.isNull());
  }

  void fileIsPlainGif87a() {
    QFile file(kPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(6), QByteArray("GIF87a"));

    GifFile gif = Slurp(kPath);
    QVERIFY(gif);
    QCOMPARE(gif->SWidth, kWidth);
    QCOMPARE(gif->SHeight, kHeight);
    QVERIFY(gif->SColorMap);
    QCOMPARE(gif->SColorMap->ColorCount, 256);
    QCOMPARE(gif->ImageCount, 1);
    const GifImageDesc& desc = gif->SavedImages[0].ImageDesc;
    QCOMPARE(desc.Left, 0);
    QCOMPARE(desc.Top, 0);
    QCOMPARE(desc.Width, kWidth);
    QCOMPARE(desc.Height, kHeight);
    QVERIFY(!desc.Interlace);
    QVERIFY(!desc.ColorMap);
  }

  // What the window shows must be exactly what the file's own table says.
  void giflibAndTheGameAgreeAndUseThreeColours() {
    GifFile gif = Slurp(kPath);
    QVERIFY(gif);
    const GifColorType* table = gif->SColorMap->Colors;
    const GifByteType* raster = gif->SavedImages[0].RasterBits;
    QSet<QRgb> used;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const GifColorType c = table[raster[y * kWidth + x]];
        const QRgb colour = qRgb(c.Red, c.Green, c.Blue);
        used.insert(colour);
        QCOMPARE(image_.pixel(x, y), colour);
      }
    }
    QCOMPARE(used, (QSet<QRgb>{kWhite, kRed, kBlack}));
  }

  void samplePixels_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRgb>("colour");
    const struct {
      const char* name;
      int x, y;
      QRgb colour;
    } rows[] = {
        {"top-left corner cut", 0, 0, kWhite},
        {"top-right corner cut", 70, 0, kWhite},
        {"bottom-left corner cut", 0, 95, kWhite},
        {"bottom-right corner cut", 70, 95, kWhite},
        {"inside top-left corner", 1, 1, kBlack},
        {"inside bottom-right corner", 69, 94, kBlack},
        {"top border", 35, 0, kBlack},
        {"left border", 0, 48, kBlack},
        {"border where a column would meet it", 5, 0, kBlack},
        {"border where a row would meet it", 70, 90, kBlack},
        {"margin before first column", 4, 22, kWhite},
        {"first column", 5, 22, kRed},
        {"last column", 65, 22, kRed},
        {"margin after last column", 66, 22, kWhite},
        {"first row", 22, 5, kRed},
        {"last row", 22, 90, kRed},
        {"margin below last row", 22, 91, kWhite},
        {"column's end in the top margin", 35, 4, kWhite},
        {"column's end in the bottom margin", 35, 94, kWhite},
        {"row's end in the left margin", 1, 45, kWhite},
        {"row's end in the right margin", 69, 45, kWhite},
        {"last column's end at the bottom", 65, 93, kWhite},
        {"crossing", 35, 45, kRed},
        {"inside a cell", 7, 7, kWhite},
        {"far corner of a cell", 64, 89, kWhite},
    };
    for (const auto& row : rows) QTest::newRow(row.name) << row.x << row.y << row.colour;
  }

  void samplePixels() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRgb, colour);
    QCOMPARE(QColor(image_.pixel(x, y)), QColor(colour));
  }

  void everyPixelFollowsTheRule() {
    QCOMPARE(image_.size(), QSize(kWidth, kHeight));
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (image_.pixel(x, y) != Expected(x, y)) {
          QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                               .arg(x)
                               .arg(y)
                               .arg(QColor(image_.pixel(x, y)).name(), QColor(Expected(x, y)).name())));
        }
      }
    }
  }

 private:
  QImage image_;
};

QTEST_GUILESS_MAIN(CardBackTest)
#include "test_card_back.moc"
