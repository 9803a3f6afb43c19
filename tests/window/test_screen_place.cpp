// Where a window's frame goes to lie whole on an area of the screen.
#include <QTest>

#include "window/screen_place.h"

namespace zarimbo {
namespace {

class TestScreenPlace : public QObject {
  Q_OBJECT

 private slots:
  void fitInto_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRect>("fitted");
    // The table window at its usual place, with openbox's frame.
    const QRect usual(202, 96, 587, 344);
    QTest::newRow("fits: stays") << usual << QRect(0, 0, 1024, 768) << usual;
    QTest::newRow("fits exactly: stays") << usual << QRect(202, 96, 587, 344) << usual;
    QTest::newRow("too far right: left just enough") << usual << QRect(0, 0, 640, 480) << QRect(53, 96, 587, 344);
    QTest::newRow("too low: up just enough") << usual << QRect(0, 0, 1024, 400) << QRect(202, 56, 587, 344);
    QTest::newRow("above the area: down onto it") << usual << QRect(0, 300, 1024, 768) << QRect(202, 300, 587, 344);
    QTest::newRow("left of the area: right onto it") << usual << QRect(1024, 0, 1024, 768) << QRect(1024, 96, 587, 344);
    QTest::newRow("area with a panel on top")
        << QRect(10, 5, 587, 344) << QRect(0, 30, 800, 570) << QRect(10, 30, 587, 344);
    QTest::newRow("larger than the area: title bar kept on it")
        << usual << QRect(0, 0, 500, 300) << QRect(0, 0, 587, 344);
  }

  void fitInto() {
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QRect, fitted);
    QCOMPARE(FitInto(frame, area), fitted);
  }
};

}  // namespace
}  // namespace zarimbo

QTEST_GUILESS_MAIN(zarimbo::TestScreenPlace)
#include "test_screen_place.moc"
