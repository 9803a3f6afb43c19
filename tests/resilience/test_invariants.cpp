// Many games of random clicks through the real window: whatever the player
// does, the deck and the table stay consistent with each other.
#include <QTest>
#include <random>

#include "../support/invariants.h"
#include "../support/random_play.h"
#include "../support/table_fixture.h"

using namespace zarimbo;

namespace {

std::vector<int16_t> NextClicks(TableFixture& table, std::mt19937& random) {
  const int roll = std::uniform_int_distribution<int>(0, 99)(random);
  if (roll < 50) return {static_cast<int16_t>(std::uniform_int_distribution<int>(0, kStockPlace)(random))};
  if (roll < 70) return {kDeckPlace};
  if (roll < 75) return {kAnywhere};
  return UsefulMove(table);
}

}  // namespace

class InvariantsTest : public QObject {
  Q_OBJECT

 private slots:
  // Games from a deal, and games whose stock was cut short to 0..5 cards,
  // which a deal alone seldom reaches.
  void randomPlayKeepsTheGameConsistent_data() {
    QTest::addColumn<bool>("shortStock");
    QTest::newRow("dealt") << false;
    QTest::newRow("short stock") << true;
  }

  void randomPlayKeepsTheGameConsistent() {
    QFETCH(bool, shortStock);
    constexpr int kGames = 20;
    constexpr int kClicksPerGame = 1500;
    TableFixture table;
    Form1& form = table.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Invariants invariants(form);
    std::mt19937 random(1234);
    QWindow* window = form.windowHandle();
    int cleared = 0;
    int cardClicks = 0;
    int deckClicks = 0;
    for (int16_t place = 0; place < kCardPlaces; ++place) {
      connect(&form.Pic(place), &PictureBox::clicked, this, [&] { ++cardClicks; });
    }
    connect(&form.NewCard(), &PictureBox::clicked, this, [&] { ++deckClicks; });
    for (int game = 0; game < kGames; ++game) {
      table.Deal(ShuffledDeck(random));
      if (shortStock) {
        GameState state = table.State();
        state.DeckCount = static_cast<int16_t>(kPyramidCards + game % 6);
        form.game().SetState(state);
      }
      invariants.NewGame();
      for (int click = 0; click < kClicksPerGame;) {
        for (const int16_t place : NextClicks(table, random)) {
          const QPoint point = PointIn(AreaOf(form, place), random);
          const int cardClicksBefore = cardClicks;
          const int deckClicksBefore = deckClicks;
          QTest::mouseClick(window, Qt::LeftButton, {}, form.TableArea().mapTo(&form, point));
          QString why;
          QVERIFY2(invariants.Hold({cardClicks != cardClicksBefore, deckClicks != deckClicksBefore}, &why),
                   qPrintable(QString("game %1, click %2: %3").arg(game).arg(click).arg(why)));
          ++click;
        }
      }
      cleared += table.State().RemovedCount == kPyramidCards ? 1 : 0;
    }
    // Play went deep enough to clear the pyramid now and then, or the run
    // proves less than it seems.
    if (!shortStock) QVERIFY(cleared > 0);
  }
};

QTEST_MAIN(InvariantsTest)
#include "test_invariants.moc"
