// Card faces come from the program's folder, read afresh at every showing,
// and only from a regular file of a card face's size.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "../support/form_parts.h"
#include "faces/card_face_file.h"
#include "program/program_folder.h"
#include "window/form1.h"

using namespace zarimbo;

namespace {

// This test program has a folder of its own, with no cards in it but those
// the test puts there.
QString Here(const QString& name) { return QCoreApplication::applicationDirPath() + '/' + name; }

QString Generated(int card) { return QStringLiteral(ZARIMBO_CARD_DIR "/card%1.gif").arg(card); }

void PutCard(const QString& name, int sourceCard) {
  QFile::remove(Here(name));
  QVERIFY(QFile::copy(Generated(sourceCard), Here(name)));
}

// Puts the file at path in place of to, in one step, through a second name
// that the step takes away.
void PutInPlace(const QString& path, const QString& to) {
  const QByteArray link = QFile::encodeName(path + ".link");
  if (::link(QFile::encodeName(path).constData(), link.constData()) == 0) {
    std::rename(link.constData(), QFile::encodeName(to).constData());
  }
  unlink(link.constData());
}

// What a card place shows on the screen.
QImage Drawn(PictureBox& place) { return place.grab().toImage(); }

}  // namespace

class CardPicturesTest : public QObject {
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
             QDir::toNativeSeparators(Here(file)));
  }

  // Changing the file between two showings changes what is shown: nothing
  // is kept from the first read.
  void everyShowingReadsTheFileAgain() {
    Form1 form([](const std::string&) {}, ProgramFolder());
    PictureBox& place = Pic(form, 0);
    PictureBox expected(nullptr, 1065, 1425, PictureBox::Fit::Stretch, PictureBox::Kind::CardPlace);
    PutCard("card10.gif", 10);
    TableOf(form).ShowCard(0, 10);
    expected.SetPicture([](QSize) { return ReadFace(Generated(10).toStdString()); });
    QCOMPARE(Drawn(place), Drawn(expected));
    PutCard("card10.gif", 11);
    TableOf(form).ShowCard(0, 10);
    expected.SetPicture([](QSize) { return ReadFace(Generated(11).toStdString()); });
    QCOMPARE(Drawn(place), Drawn(expected));
    QCOMPARE(place.Card(), CardNumber{10});
    QVERIFY(QFile::remove(Here("card10.gif")));
  }

  void clearEmptiesThePlace() {
    Form1 form([](const std::string&) {}, ProgramFolder());
    PutCard("card3.gif", 3);
    TableOf(form).ShowCard(kStockPlace, 3);
    QCOMPARE(Pic(form, kStockPlace).Card(), CardNumber{3});
    TableOf(form).ClearCard(kStockPlace);
    QCOMPARE(Pic(form, kStockPlace).Card(), CardNumber{0});
    QVERIFY(QFile::remove(Here("card3.gif")));
  }

  // A pipe renamed into a face's place again and again, between the face and
  // the pipe: every read ends, with the face or with the error, and none
  // waits on the pipe. One that does is let go by a watchdog, which opens the
  // pipe for writing once reads stop coming.
  void aPipeSwappedInHoldsNoRead() {
    const QString card = Here("card9.gif");
    const QString face = Here("swapped.gif");
    const QString pipe = Here("swapped.pipe");
    PutCard("swapped.gif", 9);
    PutCard("card9.gif", 9);
    QFile::remove(pipe);
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), S_IRUSR | S_IWUSR) == 0);
    std::atomic<bool> done = false;
    std::atomic<int> reads = 0;
    std::atomic<bool> heldUp = false;
    std::thread swapper([&] {
      while (!done) {
        PutInPlace(pipe, card);
        PutInPlace(face, card);
      }
    });
    std::thread watchdog([&] {
      int seen = -1;
      while (!done) {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        if (reads == seen && !done) {
          heldUp = true;
          close(open(QFile::encodeName(pipe).constData(), O_WRONLY));
        }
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
    swapper.join();
    watchdog.join();
    QVERIFY2(!heldUp, "a read opened the pipe and waited on it");
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join('\n')));
    for (const QString& name : {card, face, pipe}) QFile::remove(name);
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
    const QString path = Here("card7.gif");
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

  // A face that cannot be read is an error that names its file.
  void aMissingFaceNamesItsFile() {
    Form1 form([](const std::string&) {}, ProgramFolder());
    QFile::remove(Here("card5.gif"));
    try {
      TableOf(form).ShowCard(0, 5);
      QFAIL("a missing face was shown");
    } catch (const FaceError& e) {
      QVERIFY2(e.Message().startsWith(QStringLiteral("cannot load card picture %1: ")
                                          .arg(QString::fromStdString(CardPicturePath(ProgramFolder(), 5).string()))),
               qPrintable(e.Message()));
    }
    QCOMPARE(Pic(form, 0).Card(), CardNumber{0});
  }
};

QTEST_MAIN(CardPicturesTest)
#include "test_card_pictures.moc"
