// The game's GIF reader gives what Qt's own reader gives, picture for
// picture and error for error, on the card faces, the card back and the GIFs
// of their shape, and refuses every other file in one line.
#include <gif_lib.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>
#include <utility>
#include <vector>

#include "../support/require_qt_reader.h"
#include "faces/card_face_file.h"
#include "faces/gif_reader.h"
#include "painted_half.h"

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

// The rows of a frame in the order its file holds them: an interlaced frame
// holds every eighth row from the first, then every eighth from the fifth,
// every fourth from the third and every second from the second.
std::vector<int> RowsInFileOrder(int height, bool interlaced) {
  std::vector<int> rows;
  const std::vector<std::pair<int, int>> passes = interlaced
                                                      ? std::vector<std::pair<int, int>>{{0, 8}, {4, 8}, {2, 4}, {1, 2}}
                                                      : std::vector<std::pair<int, int>>{{0, 1}};
  for (const auto& [first, step] : passes) {
    for (int y = first; y < height; y += step) rows.push_back(y);
  }
  return rows;
}

// A GIF of the shape, its pixels a pattern that uses every colour, the same
// picture whether its frames are interlaced or not; with a comment before
// the frames if one is given.
QByteArray MakeGif(const Shape& shape, const QByteArray& comment = {}) {
  QByteArray bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, Append, &error);
  EGifSetGifVersion(gif, true);
  ColorMapObject* global = shape.colours > 0 ? Table(shape.colours, 0) : nullptr;
  EGifPutScreenDesc(gif, shape.width, shape.height, 8, 0, global);
  if (!comment.isEmpty()) EGifPutComment(gif, comment.constData());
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
    for (const int y : RowsInFileOrder(frame.height, frame.interlaced)) {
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

// The GIF made of a shape whose screen has a table of 256 colours, with that
// table cut to the first 4 colours, or to none, and its pixels left as they
// are: giflib writes no such file itself.
QByteArray WithTableCut(QByteArray gif, int colours) {
  constexpr int kPackedAt = 10;
  constexpr int kTableAt = 13;
  constexpr char kHasTable = '\x80';
  constexpr char kSizeBits = 0x07;
  constexpr char kFourColours = 1;
  gif[kPackedAt] = colours == 0 ? static_cast<char>(gif[kPackedAt] & ~kHasTable)
                                : static_cast<char>((gif[kPackedAt] & ~kSizeBits) | kFourColours);
  return gif.remove(kTableAt + 3 * colours, 3 * (256 - colours));
}

// Where the plain GIF that MakeGif makes of a 40 x 30 shape with a global
// table of 256 colours keeps its LZW minimum code size: after the screen,
// its table and the frame's descriptor. Its first block of LZW data, 255
// bytes long, follows.
constexpr int kCodeSizeAt = 13 + 3 * 256 + 10;
constexpr int kFirstBlockLength = 255;

// The plain GIF with its LZW minimum code size replaced.
QByteArray WithCodeSize(QByteArray gif, int codeSize) {
  gif[kCodeSizeAt] = static_cast<char>(codeSize);
  return gif;
}

// The plain GIF with its first block of LZW data all ones: codes that
// no table has yet.
QByteArray WithGarbledData(QByteArray gif) {
  return gif.replace(kCodeSizeAt + 2, kFirstBlockLength, QByteArray(kFirstBlockLength, '\xff'));
}

// The plain GIF with its LZW data ended after its first block.
QByteArray WithDataEndedEarly(const QByteArray& gif) {
  return gif.left(kCodeSizeAt + 2 + kFirstBlockLength) + QByteArray("\0;", 2);
}

// A GIF of 40 x 30 pixels whose LZW data holds only its first ten rows and
// then its end code: giflib writes it for 40 x 10, and the heights are
// raised after.
QByteArray WithRowsMissing() {
  constexpr int kScreenHeightAt = 8;
  constexpr int kFrameHeightAt = kCodeSizeAt - 3;
  QByteArray gif = MakeGif({40, 10, 256, {{0, 0, 40, 10}}});
  gif[kScreenHeightAt] = 30;
  gif[kFrameHeightAt] = 30;
  return gif;
}

// Qt's own GIF reader, the yardstick of the game's.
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
  void initTestCase() { RequireQtReader("gif"); }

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
    QTest::newRow("transparent") << MakeGif({40, 30, 256, {{0, 0, 40, 30, false, false, 5}}});
    QTest::newRow("transparent past the table") << MakeGif({40, 30, 4, {{0, 0, 40, 30, false, false, 9}}});
    // giflib loses a local table that a later frame without one follows.
    QTest::newRow("several frames") << MakeGif({40, 30, 256, {whole, whole, {10, 10, 10, 10, true}}});
    QTest::newRow("at the bound") << MakeGif(
        {kMostFaceSide, kMostFaceSide, 256, {{0, 0, kMostFaceSide, kMostFaceSide}}});
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("This is not a picture.\n");
  }

  void readsAsQtDoes() {
    QFETCH(QByteArray, bytes);
    const GifPicture game = ReadGif(bytes, kMostFaceSide);
    const GifPicture qt = ReadWithQt(bytes);
    QCOMPARE(game.error, qt.error);
    QCOMPARE(game.picture.format(), qt.picture.format());
    QCOMPARE(game.picture, qt.picture);
  }

  // An interlaced picture, even of a few rows whose passes leave some empty,
  // is the same picture as the one stored row by row.
  void readsAnInterlacedPictureByItsRows_data() {
    QTest::addColumn<int>("rows");
    for (const int rows : {1, 2, 3, 4, 5, 8, 9}) QTest::addRow("%d rows", rows) << rows;
  }

  void readsAnInterlacedPictureByItsRows() {
    QFETCH(int, rows);
    const GifPicture interlaced = ReadGif(MakeGif({40, rows, 256, {{0, 0, 40, rows, false, true}}}), kMostFaceSide);
    QCOMPARE(interlaced.error, QString());
    QCOMPARE(interlaced.picture, ReadGif(MakeGif({40, rows, 256, {{0, 0, 40, rows}}}), kMostFaceSide).picture);
  }

  // A card face is read straight to the size of its place: the picture
  // halved as Qt's painter halves the picture read whole.
  void readsStraightToHalfAsThePainterSmooths_data() { readsAsQtDoes_data(); }

  void readsStraightToHalfAsThePainterSmooths() {
    QFETCH(QByteArray, bytes);
    const QImage whole = ReadGif(bytes, kMostFaceSide).picture;
    const QSize half = whole.size() / 2;
    const QImage read = ReadGif(bytes, kMostFaceSide, half).picture;
    if (whole.isNull() || half * 2 != whole.size()) {
      QCOMPARE(read, whole);
    } else {
      QCOMPARE(read.format(), whole.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
      QCOMPARE(read.convertToFormat(QImage::Format_ARGB32_Premultiplied), PaintedHalf(whole));
    }
  }

  void everyFaceIsReadStraightToHalf() {
    for (int card = 1; card <= 52; ++card) {
      const QByteArray face = FileBytes(QStringLiteral(ZARIMBO_CARD_DIR "/card%1.gif").arg(card));
      QCOMPARE(ReadGif(face, kMostFaceSide, QSize(71, 95)).picture.size(), QSize(71, 95));
    }
  }

  // Where Qt's reader gives part of a picture, or floods the log with the
  // reason it gives up, and where a GIF leaves its picture to each reader to
  // make up, the reader refuses the file with its own reason, in one message
  // and nothing logged.
  void refusesWhatIsNoCardFace_data() {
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
    // 35 bytes: a screen of nothing, and a frame of one pixel whose far
    // corner would need a picture of 5790 x 5790.
    QTest::newRow("frame far past an empty screen")
        << MakeGif({0, 0, 2, {{5789, 5789, 1, 1}}}) << tooLarge.arg(5790).arg(5790);
    const QString codeSize = "the picture's LZW minimum code size is %1, more than the 8 of a GIF";
    for (const int size : {9, 12, 13, 255}) {
      QTest::addRow("LZW minimum code size %d", size) << WithCodeSize(plain, size) << codeSize.arg(size);
    }
    const QString damaged = "damaged: the picture's data cannot be decoded whole";
    QTest::newRow("LZW data of garbage") << WithGarbledData(plain) << damaged;
    QTest::newRow("LZW data ended early") << WithDataEndedEarly(plain) << damaged;
    QTest::newRow("LZW end code after a third of the rows") << WithRowsMissing() << damaged;
    // What Qt's reader would make of these is its own.
    const QString unreadable = "Unable to read image data";
    QTest::newRow("frame inside the screen") << MakeGif({40, 30, 256, {{5, 4, 20, 10}}}) << unreadable;
    QTest::newRow("frame past the screen") << MakeGif({40, 30, 256, {{30, 20, 20, 20}}}) << unreadable;
    QTest::newRow("frame reaching the bound past an empty screen")
        << MakeGif({0, 0, 2, {{kMostFaceSide - 1, kMostFaceSide - 1, 1, 1}}}) << unreadable;
    QTest::newRow("pixels past a short table") << WithTableCut(plain, 4) << unreadable;
    QTest::newRow("no table") << WithTableCut(plain, 0) << unreadable;
    QTest::newRow("a comment before the frame")
        << MakeGif({40, 30, 256, {{0, 0, 40, 30}}}, "a card face") << unreadable;
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QTest::newRow("another format") << png.append(plain.mid(8)) << unreadable;
  }

  void refusesWhatIsNoCardFace() {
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
