// Many games of random clicks through the real window: whatever the player
// does, the deck and the table stay consistent with each other.
#include <QTest>
#include <random>

#include "../support/random_play.h"
#include "../support/table_fixture.h"

using namespace zarimbo;

namespace {

std::vector<int> NextClicks(RandomPlay& play) {
  const int roll = std::uniform_int_distribution<int>(0, 99)(play.Random());
  if (roll < 50) return {std::uniform_int_distribution<int>(0, kStockPlace)(play.Random())};
  if (roll < 70) return {kDeck};
  if (roll < 75) return {kAnywhere};
  return play.UsefulMove();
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
    RandomPlay play(form, 1234);
    int cleared = 0;
    for (int game = 0; game < kGames; ++game) {
      form.mnuGame_Click();
      play.GiveDeck();
      if (shortStock) play.CutStock(kPyramidCards + game % 6);
      for (int click = 0; click < kClicksPerGame;) {
        for (const int place : NextClicks(play)) {
          QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, play.PointIn(play.AreaOf(place)));
          QString why;
          QVERIFY2(play.Hold(&why), qPrintable(QString("game %1, click %2: %3").arg(game).arg(click).arg(why)));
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
