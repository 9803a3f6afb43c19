// The game's GIF reader gives what Qt's own reader gives, picture for
// picture and error for error: on the card faces, the card back, and GIFs
// of every shape that a card file might take.
#include <gif_lib.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>
#include <vector>

#include "faces/card_face_file.h"
#include "faces/gif_reader.h"
#include "faces/halve_picture.h"

using namespace zarimbo;

namespace {

// How a test GIF is made: its screen and its frames.
struct Frame {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool localTable = false;
  bool interlaced = false;
  int transparent = -1;
};

struct Shape {
  int width = 0;
  int height = 0;
  // Colours in the global table; 0 for none.
  int colours = 256;
  std::vector<Frame> frames;
};

int Append(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

// A colour table of the given size whose colours depend on the seed.
ColorMapObject* Table(int colours, int seed) {
  ColorMapObject* table = GifMakeMapObject(colours, nullptr);
  for (int i = 0; i < colours; ++i) {
    table->Colors[i] = GifColorType{static_cast<GifByteType>(i * 7 + seed), static_cast<GifByteType>(255 - i),
                                    static_cast<GifByteType>(i * 13 + seed * 3)};
  }
  return table;
}

// A GIF of the shape, its pixels a pattern that uses every colour.
QByteArray MakeGif(const Shape& shape) {
  QByteArray bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, Append, &error);
  EGifSetGifVersion(gif, true);
  ColorMapObject* global = shape.colours > 0 ? Table(shape.colours, 0) : nullptr;
  EGifPutScreenDesc(gif, shape.width, shape.height, 8, 0, global);
  int seed = 1;
  for (const Frame& frame : shape.frames) {
    if (frame.transparent >= 0) {
      GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, frame.transparent};
      GifByteType block[4];
      EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(EGifGCBToExtension(&control, block)), block);
    }
    ColorMapObject* local = frame.localTable ? Table(16, seed) : nullptr;
    const int colours = frame.localTable ? 16 : std::max(shape.colours, 2);
    EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, frame.interlaced, local);
    std::vector<GifPixelType> row(static_cast<std::size_t>(frame.width));
    for (int y = 0; y < frame.height; ++y) {
      for (int x = 0; x < frame.width; ++x) row[x] = static_cast<GifPixelType>((x * 3 + y * 5 + seed) % colours);
      EGifPutLine(gif, row.data(), frame.width);
    }
    GifFreeMapObject(local);
    ++seed;
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(global);
  return bytes;
}

GifPicture ReadWithQt(const QByteArray& bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "gif");
  reader.setDecideFormatFromContent(false);
  GifPicture result{reader.read(), {}};
  if (result.picture.isNull()) result.error = reader.errorString();
  return result;
}

QByteArray FileBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class GifReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void readsAsQtDoes_data() {
    QTest::addColumn<QByteArray>("bytes");
    for (int card = 1; card <= 52; ++card) {
      const QByteArray face = FileBytes(QStringLiteral(ZARIMBO_CARD_DIR "/card%1.gif").arg(card));
      QVERIFY(!face.isEmpty());
      QTest::addRow("card%d.gif", card) << face;
    }
    QTest::newRow("card back") << FileBytes(QStringLiteral(ZARIMBO_CARD_BACK));
    const Frame whole{0, 0, 40, 30};
    QTest::newRow("plain") << MakeGif({40, 30, 256, {whole}});
    QTest::newRow("short global table") << MakeGif({40, 30, 4, {whole}});
    QTest::newRow("local table") << MakeGif({40, 30, 256, {{0, 0, 40, 30, true}}});
    QTest::newRow("no table but the local one") << MakeGif({40, 30, 0, {{0, 0, 40, 30, true}}});
    QTest::newRow("interlaced") << MakeGif({40, 30, 256, {{0, 0, 40, 30, false, true}}});
    QTest::newRow("interlaced, three rows") << MakeGif({40, 3, 256, {{0, 0, 40, 3, false, true}}});
    QTest::newRow("transparent") << MakeGif({40, 30, 256, {{0, 0, 40, 30, false, false, 5}}});
    QTest::newRow("transparent past the table") << MakeGif({40, 30, 4, {{0, 0, 40, 30, false, false, 9}}});
    QTest::newRow("frame inside the screen") << MakeGif({40, 30, 256, {{5, 4, 20, 10}}});
    QTest::newRow("frame past the screen") << MakeGif({40, 30, 256, {{30, 20, 20, 20}}});
    // giflib loses a local table that a later frame without one follows.
    QTest::newRow("several frames") << MakeGif({40, 30, 256, {whole, whole, {10, 10, 10, 10, true}}});
    QTest::newRow("at the bound") << MakeGif(
        {kMostFaceSide, kMostFaceSide, 256, {{0, 0, kMostFaceSide, kMostFaceSide}}});
    const QByteArray plain = MakeGif({40, 30, 256, {whole}});
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("This is not a picture.\n");
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QTest::newRow("another format") << png.append(plain.mid(8));
  }

  void readsAsQtDoes() {
    QFETCH(QByteArray, bytes);
    const GifPicture game = ReadGif(bytes, kMostFaceSide);
    const GifPicture qt = ReadWithQt(bytes);
    QCOMPARE(game.error, qt.error);
    QCOMPARE(game.picture.format(), qt.picture.format());
    QCOMPARE(game.picture, qt.picture);
  }

  // A card face is read straight to the size of its place: the picture
  // halved as a picture read whole is halved. A GIF that Qt's reader reads
  // comes whole, for the place to halve.
  void readsStraightToHalfAsHalvingDoes_data() { readsAsQtDoes_data(); }

  void readsStraightToHalfAsHalvingDoes() {
    QFETCH(QByteArray, bytes);
    const QImage whole = ReadGif(bytes, kMostFaceSide).picture;
    const QSize half = whole.size() / 2;
    const QImage read = ReadGif(bytes, kMostFaceSide, half).picture;
    if (whole.isNull() || half * 2 != whole.size() || read.size() == whole.size()) {
      QCOMPARE(read, whole);
    } else {
      QCOMPARE(read, HalvePicture(whole));
    }
  }

  void everyFaceIsReadStraightToHalf() {
    for (int card = 1; card <= 52; ++card) {
      const QByteArray face = FileBytes(QStringLiteral(ZARIMBO_CARD_DIR "/card%1.gif").arg(card));
      QCOMPARE(ReadGif(face, kMostFaceSide, QSize(71, 95)).picture.size(), QSize(71, 95));
    }
  }

  // Where Qt's reader gives part of a picture, or floods the log with the
  // reason it gives up, the reader refuses the file with its own reason, in
  // one message and nothing logged.
  void refusesWhatQtWouldDrawHalfOrChokeOn_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    const QString truncated = "truncated: the file ends before its picture does";
    const QByteArray plain = MakeGif({40, 30, 256, {{0, 0, 40, 30}}});
    QTest::newRow("truncated in the pixels") << plain.left(plain.size() - 40) << truncated;
    QTest::newRow("truncated in the table") << plain.left(100) << truncated;
    QTest::newRow("header only") << plain.left(6) << truncated;
    const QByteArray inside = MakeGif({40, 30, 256, {{5, 4, 20, 10}}});
    QTest::newRow("truncated, frame inside the screen") << inside.left(inside.size() - 20) << truncated;
    const QByteArray face = FileBytes(QStringLiteral(ZARIMBO_CARD_DIR "/card7.gif"));
    QTest::newRow("a card face cut in half") << face.left(face.size() / 2) << truncated;
    const QString tooLarge = "the picture is %1 x %2 pixels, more than the 512 x 512 of a card face";
    // 24 KB that would make pictures of 128 MiB.
    QTest::newRow("screen too large") << MakeGif({5792, 5792, 256, {{0, 0, 40, 30}}}) << tooLarge.arg(5792).arg(5792);
    QTest::newRow("screen too wide") << MakeGif({kMostFaceSide + 1, 30, 256, {{0, 0, 40, 30}}})
                                     << tooLarge.arg(kMostFaceSide + 1).arg(30);
    QTest::newRow("frame too tall") << MakeGif({40, 30, 256, {{0, 0, 10, kMostFaceSide + 1}}})
                                    << tooLarge.arg(10).arg(kMostFaceSide + 1);
  }

  void refusesWhatQtWouldDrawHalfOrChokeOn() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTest::failOnWarning(QRegularExpression(".*"));
    const GifPicture game = ReadGif(bytes, kMostFaceSide);
    QCOMPARE(game.error, error);
    QVERIFY(game.picture.isNull());
  }
};

QTEST_MAIN(GifReaderTest)
#include "test_gif_reader.moc"
