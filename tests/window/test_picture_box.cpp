// A card place keeps its twips and its widget together: the twips are the
// one way to move it, and a move in pixels behind their back is caught the
// next time the rules read the place.
#include <QTest>
#include <QWidget>
#include <stdexcept>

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

  void twipsPlaceTheWidget() {
    QFETCH(float, left);
    QFETCH(float, top);
    QFETCH(QPoint, pixels);
    QWidget table;
    PictureBox place(&table, 1065, 1425, PictureBox::Fit::Stretch);
    place.Move(left, top);
    QCOMPARE(place.Left(), left);
    QCOMPARE(place.Top(), top);
    QCOMPARE(place.pos(), pixels);
    QCOMPARE(place.size(), QSize(71, 95));
  }

  void pixelMoveBehindTheTwipsIsCaught() {
    QWidget table;
    PictureBox place(&table, 1065, 1425, PictureBox::Fit::Stretch);
    place.Move(3840, 600);
    static_cast<QWidget&>(place).move(10, 10);
    QVERIFY_THROWS_EXCEPTION(std::logic_error, place.Left());
    QVERIFY_THROWS_EXCEPTION(std::logic_error, place.Top());
    place.Move(3840, 600);
    QCOMPARE(place.Left(), 3840.0f);
  }
};

QTEST_MAIN(PictureBoxTest)
#include "test_picture_box.moc"
