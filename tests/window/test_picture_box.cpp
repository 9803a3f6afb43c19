// A card place is placed in twips, each landing on the pixel it rounds to.
#include <QTest>
#include <QWidget>

#include "window/picture_box.h"

using namespace zarimbo;

class PictureBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void twipsPlaceTheWidget_data() {
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("top");
    QTest::addColumn<QPoint>("pixels");
    QTest::newRow("whole pixels") << 3840.0f << 600.0f << QPoint(256, 40);
    QTest::newRow("between pixels") << 6967.4f << 127.6f << QPoint(464, 9);
  }

  // Both edges at once, or one at a time with the other kept.
  void twipsPlaceTheWidget() {
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(QPoint, pixels);
    QWidget table;
    PictureBox place(&table, 1065, 1425, PictureBox::Fit::Stretch, PictureBox::Kind::CardPlace);
    place.Move(left, top);
    QCOMPARE(place.pos(), pixels);
    QCOMPARE(place.size(), QSize(71, 95));
    place.Move(15, 15);
    place.SetTop(top);
    QCOMPARE(place.pos(), QPoint(1, pixels.y()));
    place.SetLeft(left);
    QCOMPARE(place.pos(), pixels);
  }
};

QTEST_MAIN(PictureBoxTest)
#include "test_picture_box.moc"
