// Card faces come from the program's folder, read afresh at every showing.
#include <QFile>
#include <QTest>

#include "../support/beside_test.h"
#include "../support/form_parts.h"
#include "faces/card_face_file.h"
#include "program/program_folder.h"
#include "window/form1.h"

using namespace zarimbo;

namespace {

QString Generated(int card) { return QStringLiteral(ZARIMBO_CARD_DIR "/card%1.gif").arg(card); }

// This test program has a folder of its own, with no cards in it but those
// the test puts there.
void PutCard(const QString& name, int sourceCard) { QVERIFY(CopyBesideTest(Generated(sourceCard), name)); }

// What a card place shows on the screen.
QImage Drawn(PictureBox& place) { return place.grab().toImage(); }

}  // namespace

class CardPicturesTest : public QObject {
  Q_OBJECT

 private slots:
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
    QVERIFY(QFile::remove(BesideTest("card10.gif")));
  }

  void clearEmptiesThePlace() {
    Form1 form([](const std::string&) {}, ProgramFolder());
    PutCard("card3.gif", 3);
    TableOf(form).ShowCard(kStockPlace, 3);
    QCOMPARE(Pic(form, kStockPlace).Card(), CardNumber{3});
    TableOf(form).ClearCard(kStockPlace);
    QCOMPARE(Pic(form, kStockPlace).Card(), CardNumber{0});
    QVERIFY(QFile::remove(BesideTest("card3.gif")));
  }

  // A face that cannot be read is an error that names its file.
  void aMissingFaceNamesItsFile() {
    Form1 form([](const std::string&) {}, ProgramFolder());
    QFile::remove(BesideTest("card5.gif"));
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
