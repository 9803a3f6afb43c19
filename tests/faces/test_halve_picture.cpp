// The halving of a picture of colour indices against Qt's painter, which
// smooths the same picture, made pixel by pixel from its colours, to half
// its size: above all where a 2 x 2 of one colour takes a shortcut, and
// where one pixel of four differs and must not.
#include <QImage>
#include <QTest>
#include <array>
#include <cstdint>
#include <vector>

#include "faces/halve_picture.h"
#include "painted_half.h"

using namespace zarimbo;

namespace {

// The colours of the fixtures: four opaque ones far apart, and the
// transparent one, which keeps its colour with no alpha, as the reader gives
// it.
constexpr std::uint8_t kTransparent = 4;
Colours FixtureColours() {
  Colours colours{};
  colours[0] = qRgb(200, 40, 90);
  colours[1] = qRgb(20, 230, 140);
  colours[2] = qRgb(255, 255, 0);
  colours[3] = qRgb(0, 10, 250);
  colours[kTransparent] = qRgba(250, 120, 60, 0);
  return colours;
}

// A 2 x 2 of colour indices: the top row, then the bottom one.
using Block = std::array<std::uint8_t, 4>;

// A picture of 4 x 4 indices whose bottom right 2 x 2 is the block under
// test, beside 2 x 2s of four colours each, which take no shortcut: one that
// took the wrong pixels shows there.
constexpr int kSide = 4;
std::vector<std::uint8_t> Indices(const Block& block) {
  return {0, 1, 3,        2,         //
          2, 3, 1,        0,         //
          2, 3, block[0], block[1],  //
          0, 1, block[2], block[3]};
}

// The picture those indices make, made without the halving's help.
QImage Whole(const std::vector<std::uint8_t>& indices, const Colours& colours, bool alpha) {
  QImage whole(kSide, kSide, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) whole.setPixel(x, y, colours[indices[static_cast<std::size_t>(y * kSide + x)]]);
  }
  return whole;
}

}  // namespace

Q_DECLARE_METATYPE(Block)

class HalvePictureTest : public QObject {
  Q_OBJECT

 private slots:
  void halvesAsThePainterSmooths_data() {
    QTest::addColumn<Block>("block");
    QTest::addColumn<bool>("alpha");
    for (const bool alpha : {false, true}) {
      const char* kind = alpha ? "with alpha" : "opaque";
      QTest::addRow("one colour, %s", kind) << Block{1, 1, 1, 1} << alpha;
      QTest::addRow("one odd pixel top left, %s", kind) << Block{0, 1, 1, 1} << alpha;
      QTest::addRow("one odd pixel top right, %s", kind) << Block{1, 0, 1, 1} << alpha;
      QTest::addRow("one odd pixel bottom left, %s", kind) << Block{1, 1, 0, 1} << alpha;
      QTest::addRow("one odd pixel bottom right, %s", kind) << Block{1, 1, 1, 0} << alpha;
      QTest::addRow("two and two, %s", kind) << Block{2, 2, 3, 3} << alpha;
      QTest::addRow("four colours, %s", kind) << Block{0, 1, 2, 3} << alpha;
    }
    QTest::newRow("one transparent colour") << Block{kTransparent, kTransparent, kTransparent, kTransparent} << true;
    QTest::newRow("one transparent pixel") << Block{1, 1, 1, kTransparent} << true;
  }

  void halvesAsThePainterSmooths() {
    QFETCH(Block, block);
    QFETCH(bool, alpha);
    const Colours colours = FixtureColours();
    const std::vector<std::uint8_t> indices = Indices(block);
    std::vector<const std::uint8_t*> rows;
    for (int y = 0; y < kSide; ++y) rows.push_back(indices.data() + y * kSide);
    const QImage half = HalveIndexedPicture(rows, kSide, colours, alpha);
    QCOMPARE(half.format(), alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    QCOMPARE(half.convertToFormat(QImage::Format_ARGB32_Premultiplied), PaintedHalf(Whole(indices, colours, alpha)));
  }
};

QTEST_MAIN(HalvePictureTest)
#include "test_halve_picture.moc"
