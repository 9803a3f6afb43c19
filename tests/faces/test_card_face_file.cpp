// A card's face is read from its file in the program's folder, and only from
// a regular file of a card face's size.
#include <QDir>
#include <QFile>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "../support/beside_test.h"
#include "../support/pipe_swap.h"
#include "faces/card_face_file.h"
#include "program/program_folder.h"

using namespace zarimbo;

namespace {

QString Generated(int card) { return QStringLiteral(ZARIMBO_CARD_DIR "/card%1.gif").arg(card); }

}  // namespace

class CardFaceFileTest : public QObject {
  Q_OBJECT

 private slots:
  void pathNamesTheCardInTheProgramsFolder_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("file");
    QTest::newRow("one digit") << 7 << "card7.gif";
    QTest::newRow("two digits, no leading zero") << 10 << "card10.gif";
    QTest::newRow("last card") << 52 << "card52.gif";
  }

  void pathNamesTheCardInTheProgramsFolder() {
    QFETCH(int, card);
    QFETCH(QString, file);
    QCOMPARE(QString::fromStdString(CardPicturePath(ProgramFolder(), static_cast<CardNumber>(card)).string()),
             QDir::toNativeSeparators(BesideTest(file)));
  }

  // A pipe renamed into a face's place again and again, between the face and
  // the pipe: every read ends, with the face or with the error, and none
  // waits on the pipe. One that does is let go by a watchdog, which opens the
  // pipe for writing once reads stop coming.
  void aPipeSwappedInHoldsNoRead() {
    const QString card = BesideTest("card9.gif");
    QVERIFY(CopyBesideTest(Generated(9), "swapped.gif"));
    QVERIFY(CopyBesideTest(Generated(9), "card9.gif"));
    PipeSwap swap(card, BesideTest("swapped.gif"));
    QVERIFY2(swap.Error().isEmpty(), qPrintable(swap.Error()));
    std::atomic<bool> done = false;
    std::atomic<int> reads = 0;
    std::atomic<bool> heldUp = false;
    std::thread watchdog([&] {
      int seen = -1;
      while (!done) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        if (reads == seen && !done && swap.LetGoOfReader()) heldUp = true;
        seen = reads;
      }
    });
    QStringList unexpected;
    for (; reads < 2000 && !heldUp; ++reads) {
      try {
        ReadFace(card.toStdString());
      } catch (const FaceError& e) {
        if (!e.Message().endsWith(": not a regular file")) unexpected.append(e.Message());
      }
    }
    done = true;
    swap.Stop();
    watchdog.join();
    QVERIFY2(!heldUp, "a read opened the pipe and waited on it");
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
    for (const char* name : {"card9.gif", "swapped.gif"}) QFile::remove(BesideTest(name));
  }

  // A face that cannot be shown whole and at a bounded cost is refused with
  // one line that names the file and says why.
  void refusesWhatItCannotShowWhole_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("reason");
    QFile generated(Generated(7));
    QVERIFY(generated.open(QIODevice::ReadOnly));
    const QByteArray face = generated.readAll();
    QTest::newRow("cut in half") << face.left(face.size() / 2) << qint64(-1)
                                 << "truncated: the file ends before its picture does";
    QTest::newRow("a byte past the bound")
        << face << kMostFaceFileBytes + 1 << "the file is 524289 bytes, more than the 524288 of a card face";
    QTest::newRow("a gigabyte") << face << (qint64{1} << 30)
                                << "the file is 1073741824 bytes, more than the 524288 of a card face";
  }

  void refusesWhatItCannotShowWhole() {
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, size);
    QFETCH(QString, reason);
    const QString path = BesideTest("card7.gif");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    // The rest of a larger file is a hole in it, read as zeros.
    if (size > 0) QVERIFY(file.resize(size));
    file.close();
    try {
      ReadFace(path.toStdString());
      QFAIL("the face was read");
    } catch (const FaceError& e) {
      QCOMPARE(e.Message(), QStringLiteral("cannot load card picture %1: %2").arg(path, reason));
    }
    QVERIFY(QFile::remove(path));
  }
};

QTEST_GUILESS_MAIN(CardFaceFileTest)
#include "test_card_face_file.moc"
