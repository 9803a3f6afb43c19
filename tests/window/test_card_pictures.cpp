// Card faces come from the program's folder, read afresh at every showing.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "window/card_pictures.h"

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
    QCOMPARE(CardPicturePath(static_cast<CardNumber>(card)), QDir::toNativeSeparators(Here(file)));
  }

  // Changing the file between two showings changes what is shown: nothing
  // is kept from the first read.
  void everyShowingReadsTheFileAgain() {
    PictureBox place(nullptr, 1065, 1425, PictureBox::Fit::Stretch);
    PutCard("card10.gif", 10);
    ShowCard(place, 10);
    QCOMPARE(place.Picture(), QImage(Generated(10), "gif"));
    PutCard("card10.gif", 11);
    ShowCard(place, 10);
    QCOMPARE(place.Picture(), QImage(Generated(11), "gif"));
    QVERIFY(QFile::remove(Here("card10.gif")));
  }

  void clearEmptiesThePlace() {
    PictureBox place(nullptr, 1065, 1425, PictureBox::Fit::Stretch);
    PutCard("card3.gif", 3);
    ShowCard(place, 3);
    QVERIFY(place.HasPicture());
    ClearCard(place);
    QVERIFY(!place.HasPicture());
    QVERIFY(QFile::remove(Here("card3.gif")));
  }
};

QTEST_MAIN(CardPicturesTest)
#include "test_card_pictures.moc"
