// Card faces come from the program's folder, read afresh at every showing.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "faces/card_face_file.h"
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
    QCOMPARE(QString::fromStdString(CardPicturePath(static_cast<CardNumber>(card)).string()),
             QDir::toNativeSeparators(Here(file)));
  }

  // Changing the file between two showings changes what is shown: nothing
  // is kept from the first read.
  void everyShowingReadsTheFileAgain() {
    Form1 form([](const std::string&) {});
    PictureBox& place = form.Pic(0);
    PictureBox expected(nullptr, 1065, 1425, PictureBox::Fit::Stretch);
    PutCard("card10.gif", 10);
    form.ShowCard(0, 10);
    expected.SetPicture([] { return ReadFace(Generated(10).toStdString()); });
    QCOMPARE(Drawn(place), Drawn(expected));
    PutCard("card10.gif", 11);
    form.ShowCard(0, 10);
    expected.SetPicture([] { return ReadFace(Generated(11).toStdString()); });
    QCOMPARE(Drawn(place), Drawn(expected));
    QCOMPARE(place.Card(), CardNumber{10});
    QVERIFY(QFile::remove(Here("card10.gif")));
  }

  void clearEmptiesThePlace() {
    Form1 form([](const std::string&) {});
    PutCard("card3.gif", 3);
    form.ShowCard(kStockPlace, 3);
    QVERIFY(form.Pic(kStockPlace).HasPicture());
    QCOMPARE(form.Pic(kStockPlace).Card(), CardNumber{3});
    form.ClearCard(kStockPlace);
    QVERIFY(!form.Pic(kStockPlace).HasPicture());
    QCOMPARE(form.Pic(kStockPlace).Card(), CardNumber{0});
    QVERIFY(QFile::remove(Here("card3.gif")));
  }

  // A face that cannot be read is an error that names its file.
  void aMissingFaceNamesItsFile() {
    Form1 form([](const std::string&) {});
    QFile::remove(Here("card5.gif"));
    try {
      form.ShowCard(0, 5);
      QFAIL("a missing face was shown");
    } catch (const FaceError& e) {
      QVERIFY2(
          e.Message().startsWith(
              QStringLiteral("cannot load card picture %1: ").arg(QString::fromStdString(CardPicturePath(5).string()))),
          qPrintable(e.Message()));
    }
    QVERIFY(!form.Pic(0).HasPicture());
  }
};

QTEST_MAIN(CardPicturesTest)
#include "test_card_pictures.moc"
