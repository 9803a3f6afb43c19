// The icons the desktop shows for the game must be the window's heart: the
// PNG files are the window icon's own images, and the scalable one, drawn at
// those sizes, covers the same pixels in the same colours, red heart and
// grey shadow to its lower right.
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>
#include <algorithm>
#include <cstdlib>

#include "../support/require_qt_reader.h"

namespace {

const QString kWindowIcon = QStringLiteral(ZARIMBO_WINDOW_ICON);
const QString kThemeDir = QStringLiteral(ZARIMBO_ICON_THEME_DIR);
const QString kScalableIcon = QStringLiteral(ZARIMBO_SCALABLE_ICON);
const QString kAppId = QStringLiteral(ZARIMBO_APP_ID);

enum class Ink { kClear, kRed, kGrey, kOther };

const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);

int Distance(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// Edges of the drawn heart are blends; each pixel counts as the ink it is
// nearest to, and as clear when it is mostly see-through.
Ink InkOf(QRgb pixel) {
  if (qAlpha(pixel) < 128) return Ink::kClear;
  const QRgb colour = pixel | 0xff000000u;
  const int red = Distance(colour, kRed);
  const int grey = Distance(colour, kGrey);
  if (std::min(red, grey) > 200) return Ink::kOther;
  return red <= grey ? Ink::kRed : Ink::kGrey;
}

QImage IconImage(int size) {
  QImageReader reader(kWindowIcon, "ico");
  for (int i = 0; i < reader.imageCount(); ++i) {
    if (!reader.jumpToImage(i)) break;
    const QImage image = reader.read();
    if (image.width() == size && image.height() == size) return image.convertToFormat(QImage::Format_ARGB32);
  }
  return {};
}

QImage Drawn(int size) {
  QSvgRenderer renderer(kScalableIcon);
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  if (!renderer.isValid()) return {};
  QPainter painter(&image);
  renderer.render(&painter);
  painter.end();
  return image;
}

// Whether a pixel of the icon borders on another ink: the outline runs
// through it or through a neighbour.
bool NearEdge(const QImage& image, int x, int y) {
  const Ink ink = InkOf(image.pixel(x, y));
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const Ink other = image.valid(x + dx, y + dy) ? InkOf(image.pixel(x + dx, y + dy)) : Ink::kClear;
      if (other != ink) return true;
    }
  }
  return false;
}

}  // namespace

class DesktopIconsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { RequireQtReader("ico"); }

  void sizes_data() {
    QTest::addColumn<int>("size");
    QTest::newRow("16 x 16") << 16;
    QTest::newRow("32 x 32") << 32;
  }

  void pngs_are_the_icon_images_data() { sizes_data(); }
  void pngs_are_the_icon_images() {
    QFETCH(int, size);
    const QImage icon = IconImage(size);
    QVERIFY(!icon.isNull());
    const QString path = QStringLiteral("%1/%2x%2/apps/%3.png").arg(kThemeDir).arg(size).arg(kAppId);
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage png = reader.read().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(png.size(), icon.size());
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const QRgb want = qAlpha(icon.pixel(x, y)) == 0 ? 0 : icon.pixel(x, y);
        const QRgb got = qAlpha(png.pixel(x, y)) == 0 ? 0 : png.pixel(x, y);
        QVERIFY2(got == want, qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4")
                                             .arg(x)
                                             .arg(y)
                                             .arg(got, 8, 16, QChar('0'))
                                             .arg(want, 8, 16, QChar('0'))));
      }
    }
  }

  void scalable_icon_draws_the_heart_data() { sizes_data(); }
  void scalable_icon_draws_the_heart() {
    QFETCH(int, size);
    const QImage icon = IconImage(size);
    const QImage drawn = Drawn(size);
    QVERIFY(!icon.isNull());
    QVERIFY2(!drawn.isNull(), "the scalable icon is not an SVG picture Qt can draw");
    int differ = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const Ink ink = InkOf(drawn.pixel(x, y));
        QVERIFY2(ink != Ink::kOther, qPrintable(QStringLiteral("pixel %1,%2 is neither red nor grey").arg(x).arg(y)));
        if (ink == InkOf(icon.pixel(x, y))) continue;
        // Rasterised apart, the two outlines may part along the edges.
        QVERIFY2(NearEdge(icon, x, y),
                 qPrintable(QStringLiteral("pixel %1,%2 differs from the icon's, away from any edge").arg(x).arg(y)));
        ++differ;
      }
    }
    // A shadow on the wrong side, or a heart out of place, differs along
    // the whole outline.
    QVERIFY2(differ * 10 <= size * size, qPrintable(QStringLiteral("%1 pixels differ from the icon").arg(differ)));
  }

  // Drawn large, the two inks that fill nearly all of the picture are the
  // icon's exactly; the rest are blends along the edges.
  void scalable_icon_colours() {
    const QImage drawn = Drawn(256);
    QVERIFY(!drawn.isNull());
    QHash<QRgb, int> count;
    int opaque = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        if (qAlpha(drawn.pixel(x, y)) == 0) continue;
        ++count[drawn.pixel(x, y)];
        ++opaque;
      }
    }
    QVERIFY(opaque > 0);
    QVERIFY2((count.value(kRed) + count.value(kGrey)) * 100 >= opaque * 95,
             qPrintable(QStringLiteral("%1 red and %2 grey of %3 pixels")
                            .arg(count.value(kRed))
                            .arg(count.value(kGrey))
                            .arg(opaque)));
    // The heart lies over most of its shadow.
    QVERIFY(count.value(kRed) > 2 * count.value(kGrey));
  }
};

QTEST_MAIN(DesktopIconsTest)
#include "test_desktop_icons.moc"
