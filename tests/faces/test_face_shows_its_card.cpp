// Every face shows the card its number stands for, read off the picture as a
// player reads it: the pips counted, the corner indices and the court letter
// read against a common typeface. Players pair cards by what the faces show,
// while every other test knows a card only by its file.
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "card_face_files.h"
#include "face_ink.h"
#include "reference_print.h"

namespace {

// The top-left corner index, within the strip a covered card leaves in view;
// the bottom-right one is the same turned half a circle.
const QRect kIndexBox(3, 3, 30, 45);

// The columns between the two corner indices, where the pips and the court
// panel lie.
const QRect kMiddle(kIndexBox.right() + 1, 0, kFaceSize.width() - 2 * (kIndexBox.right() + 1), kFaceSize.height());

// How far a rank's own print must overlap its ink ahead of every other
// rank's. The closest pair on the faces, a 6 read against an 8, leads by
// about twice this; an index of another rank falls behind by more.
constexpr double kClearLead = 0.05;

Ink SuitInk(int number) { return IsRedCard(number) ? Ink::kRed : Ink::kBlack; }

// The face turned half a circle, so that its bottom-right index stands
// upright in the top-left corner.
QImage Turned(const QImage& face) { return face.mirrored(true, true); }

// The suit ink of the face outside both corner indices.
InkMask MiddleInk(const QImage& face, int number) {
  InkMask ink(face, face.rect(), SuitInk(number));
  ink.Clear(kIndexBox);
  ink.Clear(QRect(face.width() - kIndexBox.right() - 1, face.height() - kIndexBox.bottom() - 1, kIndexBox.width(),
                  kIndexBox.height()));
  return ink;
}

// The rank of an upright index: the ink from its top down to the first clear
// row, which parts it from the suit sign beneath.
InkMask RankInk(const InkMask& index) {
  int top = 0;
  while (top < index.Height() && !index.RowHasInk(top)) ++top;
  int bottom = top;
  while (bottom + 1 < index.Height() && index.RowHasInk(bottom + 1)) ++bottom;
  return index.Cropped(index.BoundsOfRows(top, bottom));
}

// Why the ink does not read as the rank, or nothing when it reads as that
// rank before every other by a clear lead.
QString Misreading(const InkMask& ink, int rank) {
  if (ink.Count() == 0) return QStringLiteral("no ink of the suit's colour");
  const QSize size(ink.Width(), ink.Height());
  const double own = Overlap(ink, Printed(kRankTexts[rank - 1], size));
  int rival = 0;
  double rivalOverlap = -1;
  for (int r = 1; r <= kCardsInSuit; ++r) {
    const double overlap = r == rank ? -1 : Overlap(ink, Printed(kRankTexts[r - 1], size));
    if (overlap > rivalOverlap) std::tie(rival, rivalOverlap) = std::pair(r, overlap);
  }
  if (own - rivalOverlap >= kClearLead) return {};
  return QStringLiteral("overlaps a printed %1 by %2 and a printed %3 by %4, short of a lead of %5")
      .arg(kRankTexts[rank - 1])
      .arg(own, 0, 'f', 3)
      .arg(kRankTexts[rival - 1])
      .arg(rivalOverlap, 0, 'f', 3)
      .arg(kClearLead);
}

// The court panel's letter: the largest shape of suit ink in the middle that
// does not frame other shapes, as the panel's border does.
std::optional<InkShape> CourtLetter(const std::vector<InkShape>& shapes) {
  std::optional<InkShape> letter;
  for (const InkShape& shape : shapes) {
    const bool frames = std::any_of(shapes.begin(), shapes.end(), [&](const InkShape& other) {
      return &other != &shape && shape.box.contains(other.box);
    });
    if (!frames && (!letter || shape.pixels > letter->pixels)) letter = shape;
  }
  return letter;
}

// The face with a part of another face laid over it, to show that a check
// fails on a face that does not show its card.
QImage Patched(QImage face, const QImage& donor, const QRect& part) {
  QPainter painter(&face);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(part.topLeft(), donor, part);
  painter.end();
  return face;
}

}  // namespace

class FaceShowsItsCardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    RequireReferenceFont();
    const QString error = ReadCardFaces(faces_);
    QVERIFY2(error.isEmpty(), qPrintable(error));
  }

  void pips_data() {
    AddCards(1, kTen);
    QTest::addRow("card8 with the pips of card7") << 8 << Patched(Face(8), Face(7), kMiddle);
  }

  // Ace to ten carry as many separate pips in the suit's colour as the rank.
  void pips() {
    QFETCH(int, number);
    QFETCH(QImage, face);
    const int pips = static_cast<int>(ShapesOf(MiddleInk(face, number)).size());
    QEXPECT_FAIL("card8 with the pips of card7", "seven pips on an eight", Abort);
    QCOMPARE(pips, RankOf(number));
  }

  void cornerIndices_data() {
    AddCards(1, kCards);
    QTest::addRow("card6 with the bottom-right index of card8")
        << 6 << Turned(Patched(Turned(Face(6)), Turned(Face(8)), kIndexBox));
    QTest::addRow("card45 with the index of card32") << 45 << Patched(Face(45), Face(32), kIndexBox);
  }

  // Both corner indices read as the card's rank, in the suit's colour.
  void cornerIndices() {
    QFETCH(int, number);
    QFETCH(QImage, face);
    QStringList faults;
    for (const auto& [corner, upright] : {std::pair("top left", face), std::pair("bottom right", Turned(face))}) {
      const QString fault = Misreading(RankInk(InkMask(upright, kIndexBox, SuitInk(number))), RankOf(number));
      if (!fault.isEmpty()) faults << QStringLiteral("%1: %2").arg(corner, fault);
    }
    QEXPECT_FAIL("card6 with the bottom-right index of card8", "an 8 in the corner of a 6", Abort);
    QEXPECT_FAIL("card45 with the index of card32", "a red index on a spade", Abort);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
  }

  void courtLetter_data() {
    AddCards(kJack, kCardsInSuit);
    QTest::addRow("card12 with the panel of card13") << 12 << Patched(Face(12), Face(13), kMiddle);
  }

  // The court panel shows the court's letter, J, Q or K, in the suit's colour.
  void courtLetter() {
    QFETCH(int, number);
    QFETCH(QImage, face);
    const InkMask middle = MiddleInk(face, number);
    const std::optional<InkShape> letter = CourtLetter(ShapesOf(middle));
    const QString fault =
        letter ? Misreading(middle.Cropped(letter->box), RankOf(number)) : QStringLiteral("no shape of suit ink");
    QEXPECT_FAIL("card12 with the panel of card13", "a king's panel on a queen", Abort);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
  }

 private:
  const QImage& Face(int number) const { return faces_[number - 1]; }

  // One row for each card of every suit whose rank lies in first..last.
  void AddCards(int first, int last) {
    QTest::addColumn<int>("number");
    QTest::addColumn<QImage>("face");
    for (int n = 1; n <= kCards; ++n) {
      if (RankOf(n) >= first && RankOf(n) <= last) QTest::addRow("card%d", n) << n << Face(n);
    }
  }

  QList<QImage> faces_;
};

QTEST_MAIN(FaceShowsItsCardTest)
#include "test_face_shows_its_card.moc"
