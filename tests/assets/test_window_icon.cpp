// The window icon: the .ico file's own headers, and the two images as Qt
// reads them for the title bar and the task bar.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTest>

#include "../support/require_qt_reader.h"

namespace {

const QString kPath = QStringLiteral(ZARIMBO_WINDOW_ICON);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kGrey = qRgb(128, 128, 128);

// The standard 16-colour palette in its usual order.
const QList<QRgb> kVga = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// Little-endian fields of the file.
quint32 Field(const QByteArray& b, qsizetype at, int width) {
  quint32 v = 0;
  for (int i = width - 1; i >= 0; --i) v = v << 8 | quint8(b[at + i]);
  return v;
}
quint32 U16(const QByteArray& b, qsizetype at) { return Field(b, at, 2); }
quint32 U32(const QByteArray& b, qsizetype at) { return Field(b, at, 4); }

bool Opaque(const QImage& image, int x, int y) {
  return x >= 0 && y >= 0 && x < image.width() && y < image.height() && qAlpha(image.pixel(x, y)) == 255;
}

QRgb Colour(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xff000000u; }

}  // namespace

class WindowIconTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    RequireQtReader("ico");
    QFile file(kPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    bytes_ = file.readAll();
    QImageReader reader(kPath, "ico");
    QCOMPARE(reader.imageCount(), 2);
    for (int i = 0; i < 2; ++i) {
      QVERIFY(reader.jumpToImage(i));
      images_.append(reader.read());
      QVERIFY2(!images_.last().isNull(), qPrintable(reader.errorString()));
    }
  }

  void images_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::newRow("32 x 32") << 0 << 32;
    QTest::newRow("16 x 16") << 1 << 16;
  }

  // Directory entry and bitmap header of each image: 16 colours at 4 bits
  // a pixel, the colour rows and the mask stacked, rows padded to 4 bytes.
  void headers_data() { images_data(); }
  void headers() {
    QFETCH(int, index);
    QFETCH(int, size);
    QVERIFY(bytes_.size() >= 6 + 2 * 16);
    QCOMPARE(U16(bytes_, 0), 0u);
    QCOMPARE(U16(bytes_, 2), 1u);
    QCOMPARE(U16(bytes_, 4), 2u);
    const qsizetype entry = 6 + 16 * index;
    QCOMPARE(quint8(bytes_[entry]), size);
    QCOMPARE(quint8(bytes_[entry + 1]), size);
    QCOMPARE(quint8(bytes_[entry + 2]), 16);
    QCOMPARE(U16(bytes_, entry + 4), 1u);
    QCOMPARE(U16(bytes_, entry + 6), 4u);
    const quint32 length = U32(bytes_, entry + 8);
    const quint32 at = U32(bytes_, entry + 12);
    const int colourRow = ((size * 4 + 31) / 32) * 4;
    const int maskRow = ((size + 31) / 32) * 4;
    QCOMPARE(length, quint32(40 + 16 * 4 + (colourRow + maskRow) * size));
    QVERIFY(at + length <= quint32(bytes_.size()));
    QCOMPARE(U32(bytes_, at), 40u);
    QCOMPARE(qint32(U32(bytes_, at + 4)), size);
    QCOMPARE(qint32(U32(bytes_, at + 8)), 2 * size);
    QCOMPARE(U16(bytes_, at + 12), 1u);
    QCOMPARE(U16(bytes_, at + 14), 4u);
    QCOMPARE(U32(bytes_, at + 16), 0u);
    for (int i = 0; i < 16; ++i) {
      const char* quad = bytes_.constData() + at + 40 + 4 * i;
      QCOMPARE(qRgb(quint8(quad[2]), quint8(quad[1]), quint8(quad[0])), kVga[i]);
    }
  }

  // A red heart with grey only as its shadow, on a transparent ground.
  void drawing_data() { images_data(); }
  void drawing() {
    QFETCH(int, index);
    QFETCH(int, size);
    const QImage& icon = images_[index];
    QCOMPARE(icon.size(), QSize(size, size));
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
      QCOMPARE(qAlpha(icon.pixel(corner)), 0);
    }
    QCOMPARE(QColor(Colour(icon, size / 2, size / 2)), QColor(kRed));
    QSet<QRgb> used;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        const int alpha = qAlpha(icon.pixel(x, y));
        QVERIFY2(alpha == 0 || alpha == 255, "a mask leaves a pixel either shown or not");
        if (alpha == 255) used.insert(Colour(icon, x, y));
      }
    }
    QCOMPARE(used, (QSet<QRgb>{kRed, kGrey}));
  }

  // Each grey pixel lies just below and to the right of red, and grey closes
  // the heart off at the right of its middle row and below its tip.
  void shadowFallsLowerRight_data() { images_data(); }
  void shadowFallsLowerRight() {
    QFETCH(int, index);
    QFETCH(int, size);
    const QImage& icon = images_[index];
    int greys = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        if (!Opaque(icon, x, y) || Colour(icon, x, y) != kGrey) continue;
        ++greys;
        const bool castByHeart = (Opaque(icon, x - 1, y - 1) && Colour(icon, x - 1, y - 1) == kRed) ||
                                 (Opaque(icon, x - 2, y - 2) && Colour(icon, x - 2, y - 2) == kRed);
        QVERIFY2(castByHeart, qPrintable(QStringLiteral("grey at (%1, %2) is not lower right of red").arg(x).arg(y)));
      }
    }
    QVERIFY(greys >= size / 2);
    const int middle = size / 2;
    int right = size - 1;
    while (right > 0 && !Opaque(icon, right, middle)) --right;
    QCOMPARE(QColor(Colour(icon, right, middle)), QColor(kGrey));
    int bottom = size - 1;
    while (bottom > 0 && !Opaque(icon, middle, bottom)) --bottom;
    QCOMPARE(QColor(Colour(icon, middle, bottom)), QColor(kGrey));
  }

 private:
  QByteArray bytes_;
  QList<QImage> images_;
};

QTEST_GUILESS_MAIN(WindowIconTest)
#include "test_window_icon.moc"
