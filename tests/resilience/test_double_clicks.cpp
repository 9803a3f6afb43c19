// A quick double-click is two clicks to the game: the second press arrives
// as a double-click event, and it must count as a click all the same.
#include <QEvent>
#include <QLabel>
#include <QTest>
#include <string>
#include <vector>

#include "../support/click_outcome.h"
#include "../support/table_fixture.h"

using namespace zarimbo;

namespace {

// Counts the double-click events as they reach the controls; one that no
// control takes is counted again at each parent it passes on to.
class DoubleClickCount : public QObject {
 public:
  DoubleClickCount() { QCoreApplication::instance()->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonDblClick && watched->isWidgetType()) ++count;
    return false;
  }
};

// Deals the deck with card at position (none when card is 0) and, when
// turnFirst, turns the stock once; the cue of that turn is forgotten.
void SetUp(TableFixture& table, int position, int card, bool turnFirst) {
  table.Deal(card == 0 ? DeckWith({}) : DeckWith({{static_cast<int16_t>(position), static_cast<int16_t>(card)}}));
  if (turnFirst) table.form.NewCard_Click();
  table.sounds.clear();
}

QPoint InWindow(Form1& form, QPoint tablePoint) { return TableArea(form).mapTo(&form, tablePoint); }

}  // namespace

class DoubleClicksTest : public QObject {
  Q_OBJECT

 private slots:
  // Points on the deck, on the bottom-left card of the pyramid (low enough
  // that nothing lies behind it) and on the stock place.
  void doubleClickIsTwoClicks_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("card");
    QTest::addColumn<bool>("turnFirst");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("cues");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("stockPos");
    QTest::addColumn<int>("deckCount");
    const QPoint deck(40, 50);
    const QPoint bottomLeft(30, 270);
    const QPoint stock(120, 50);
    QTest::newRow("deck turns twice") << 0 << 0 << false << deck << 2 << 0 << 0 << 35 << 52;
    // No value pairs with itself: the same card twice is selected, then
    // dropped.
    QTest::newRow("ace") << 22 << 1 << false << bottomLeft << 0 << 0 << 0 << 29 << 52;
    QTest::newRow("six") << 22 << 6 << false << bottomLeft << 0 << 0 << 0 << 29 << 52;
    QTest::newRow("queen") << 22 << 12 << false << bottomLeft << 0 << 0 << 0 << 29 << 52;
    // The first press removes the king; the second falls on the bare table.
    QTest::newRow("king in the pyramid") << 22 << 13 << false << bottomLeft << 1 << 1 << 0 << 29 << 52;
    // The first press removes the king; the second selects the card that
    // the stock place shows next.
    QTest::newRow("king on the stock") << 32 << 13 << true << stock << 1 << 0 << 1 << 31 << 51;
  }

  void doubleClickIsTwoClicks() {
    QFETCH(int, position);
    QFETCH(int, card);
    QFETCH(bool, turnFirst);
    QFETCH(QPoint, point);
    TableFixture doubled;
    TableFixture twice;
    for (TableFixture* table : {&doubled, &twice}) {
      table->form.show();
      QVERIFY(QTest::qWaitForWindowExposed(&table->form));
      SetUp(*table, position, card, turnFirst);
    }
    DoubleClickCount doubleClicks;
    QTest::mouseDClick(doubled.form.windowHandle(), Qt::LeftButton, {}, InWindow(doubled.form, point));
    const int doubleClicksSeen = doubleClicks.count;
    QVERIFY(doubleClicksSeen > 0);
    for (int click = 0; click < 2; ++click) {
      QTest::mouseClick(twice.form.windowHandle(), Qt::LeftButton, {}, InWindow(twice.form, point));
    }
    QCOMPARE(doubleClicks.count, doubleClicksSeen);

    const Outcome outcome = OutcomeOf(doubled);
    QVERIFY(outcome == OutcomeOf(twice));
    QTEST(static_cast<int>(outcome.sounds.size()), "cues");
    QTEST(static_cast<int>(outcome.state.RemovedCount), "removed");
    QTEST(static_cast<int>(outcome.state.SelCount), "selected");
    QTEST(static_cast<int>(outcome.state.StockPos), "stockPos");
    QTEST(static_cast<int>(outcome.state.DeckCount), "deckCount");
  }
};

QTEST_MAIN(DoubleClicksTest)
#include "test_double_clicks.moc"
