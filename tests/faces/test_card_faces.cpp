// The 52 card faces as the game finds them beside its program and reads them.
#include <QImage>
#include <QTest>

#include "card_face_files.h"
#include "face_ink.h"

namespace {

bool White(QRgb c) { return c == qRgb(255, 255, 255); }

// Outside the rounded corners the table must show through.
bool ShowsTable(QRgb c) { return qAlpha(c) == 0 || c == qRgb(0, 128, 0); }

int CountInRect(const QImage& image, const QRect& rect, bool (*test)(QRgb)) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) count += test(image.pixel(x, y)) ? 1 : 0;
  }
  return count;
}

bool AnyInk(QRgb c) { return qAlpha(c) == 255 && qGray(c) < 160; }

}  // namespace

class CardFacesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    const QString error = ReadCardFaces(faces_);
    QVERIFY2(error.isEmpty(), qPrintable(error));
  }

  void face_data() {
    QTest::addColumn<int>("number");
    for (int n = 1; n <= kCards; ++n) QTest::addRow("card%d", n) << n;
  }

  // A white card with rounded corners, the table showing beyond them.
  void face() {
    QFETCH(int, number);
    const QImage& face = faces_[number - 1];
    QCOMPARE(face.size(), kFaceSize);
    const int r = face.width() - 1, b = face.height() - 1;
    for (const QPoint p :
         {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b), QPoint(2, 2), QPoint(r - 2, b - 2)}) {
      QVERIFY2(ShowsTable(face.pixel(p)), qPrintable(QStringLiteral("corner pixel (%1, %2)").arg(p.x()).arg(p.y())));
    }
    for (const QPoint p : {QPoint(71, 8), QPoint(10, 95), QPoint(131, 95), QPoint(71, 181)}) {
      QVERIFY2(White(face.pixel(p)), qPrintable(QStringLiteral("face pixel (%1, %2)").arg(p.x()).arg(p.y())));
    }
  }

  void suitColour_data() { face_data(); }
  // Red cards carry red ink and no black, black cards black and no red.
  void suitColour() {
    QFETCH(int, number);
    const QImage& face = faces_[number - 1];
    const auto [suit, other] =
        IsRedCard(number) ? std::pair(Ink::kRed, Ink::kBlack) : std::pair(Ink::kBlack, Ink::kRed);
    const int inSuit = InkMask(face, face.rect(), suit).Count();
    QVERIFY2(inSuit > 200, qPrintable(QStringLiteral("only %1 pixels in the suit's colour").arg(inSuit)));
    QCOMPARE(InkMask(face, face.rect(), other).Count(), 0);
  }

  // A covered card shows only its top quarter, so the corner index must lie
  // inside that strip, and again turned at the foot of the card.
  void indexFitsTheVisibleStrip_data() { face_data(); }
  void indexFitsTheVisibleStrip() {
    QFETCH(int, number);
    const QImage& face = faces_[number - 1];
    QVERIFY(CountInRect(face, QRect(3, 3, 28, 44), AnyInk) > 60);
    QVERIFY(CountInRect(face, QRect(111, 143, 28, 44), AnyInk) > 60);
    QCOMPARE(CountInRect(face, QRect(3, 48, 28, 94), AnyInk), 0);
  }

  void facesDifferPairwise() {
    for (int i = 0; i < kCards; ++i) {
      for (int j = i + 1; j < kCards; ++j) {
        QVERIFY2(faces_[i] != faces_[j],
                 qPrintable(QStringLiteral("card%1 and card%2 look alike").arg(i + 1).arg(j + 1)));
      }
    }
  }

 private:
  QList<QImage> faces_;
};

QTEST_GUILESS_MAIN(CardFacesTest)
#include "test_card_faces.moc"
