// The game with hostile card faces in its folder, each as large as a face may
// be: every face at its bounds deals within a second and 200 MiB, and a face
// of a gigabyte is refused within a tenth of a second, before it is read.
#include <gif_lib.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <vector>

#include "../support/beside_test.h"
#include "faces/card_face_file.h"
#include "program/program_folder.h"
#include "window/form1.h"

using namespace zarimbo;

namespace {

constexpr qint64 kMostNewGameMilliseconds = 1000;
constexpr qint64 kMostPeakKiB = 200 * 1024;
constexpr qint64 kMostRefusalMilliseconds = 100;
// New Games dealt with the largest faces; each reads 28 of them.
constexpr int kNewGames = 3;

int Append(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
  return length;
}

// A GIF of the largest picture a face may declare, its pixels noise in 256
// colours, which LZW cannot shrink: the most pixels and near the most bytes
// to decode.
QByteArray LargestFace() {
  QByteArray bytes;
  int error = 0;
  GifFileType* gif = EGifOpen(&bytes, Append, &error);
  ColorMapObject* table = GifMakeMapObject(256, nullptr);
  for (int i = 0; i < 256; ++i) table->Colors[i] = GifColorType{GifByteType(i), GifByteType(255 - i), GifByteType(i)};
  EGifPutScreenDesc(gif, kMostFaceSide, kMostFaceSide, 8, 0, table);
  EGifPutImageDesc(gif, 0, 0, kMostFaceSide, kMostFaceSide, false, nullptr);
  std::vector<GifPixelType> row(kMostFaceSide);
  QRandomGenerator noise(7);
  for (int y = 0; y < kMostFaceSide; ++y) {
    for (GifPixelType& pixel : row) pixel = GifPixelType(noise.bounded(256));
    EGifPutLine(gif, row.data(), kMostFaceSide);
  }
  EGifCloseFile(gif, &error);
  GifFreeMapObject(table);
  return bytes;
}

// The process's peak resident size, from /proc.
qint64 PeakKiB() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toLongLong();
  }
  return -1;
}

}  // namespace

class FacesAtBoundsTest : public QObject {
  Q_OBJECT

 private slots:
  // Every face is the largest picture in a file of the largest size, its
  // tail past the picture a hole read as zeros.
  void everyFaceAtItsBoundsDealsInTime() {
    const QByteArray face = LargestFace();
    QVERIFY2(face.size() <= kMostFaceFileBytes, qPrintable(QString("%1 bytes").arg(face.size())));
    for (CardNumber card = 1; card <= kCardsInPack; ++card) {
      QFile file(BesideTest(QString("card%1.gif").arg(card)));
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      QCOMPARE(file.write(face), face.size());
      QVERIFY(file.resize(kMostFaceFileBytes));
    }
    Form1 form([](const std::string&) {}, ProgramFolder());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int game = 0; game < kNewGames; ++game) {
      QElapsedTimer timer;
      timer.start();
      form.mnuGame_Click();
      const qint64 elapsed = timer.elapsed();
      qInfo("New Game %d with every face at its bounds: %lld ms", game + 1, elapsed);
      QVERIFY2(elapsed < kMostNewGameMilliseconds, qPrintable(QString("%1 ms").arg(elapsed)));
      QCoreApplication::processEvents();
    }
    const qint64 peak = PeakKiB();
    qInfo("peak resident size: %lld KiB", peak);
    QVERIFY2(peak > 0 && peak < kMostPeakKiB, qPrintable(QString("%1 KiB").arg(peak)));
    for (CardNumber card = 1; card <= kCardsInPack; ++card) QFile::remove(BesideTest(QString("card%1.gif").arg(card)));
  }

  // A whole face followed by a gigabyte.
  void aGigabyteFaceIsRefusedAtOnce() {
    const QString path = BesideTest("card7.gif");
    QVERIFY(CopyBesideTest(ZARIMBO_CARD_DIR "/card7.gif", "card7.gif"));
    QVERIFY(QFile::resize(path, qint64{1} << 30));
    QElapsedTimer timer;
    timer.start();
    try {
      ReadFace(path.toStdString());
      QFAIL("the face was read");
    } catch (const FaceError& e) {
      const qint64 elapsed = timer.elapsed();
      QVERIFY2(e.Message().endsWith("the file is 1073741824 bytes, more than the 524288 of a card face"),
               qPrintable(e.Message()));
      QVERIFY2(elapsed < kMostRefusalMilliseconds, qPrintable(QString("%1 ms").arg(elapsed)));
    }
    QVERIFY(QFile::remove(path));
  }
};

QTEST_MAIN(FacesAtBoundsTest)
#include "test_faces_at_bounds.moc"
