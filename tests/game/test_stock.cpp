// Turning the stock with clicks on the deck.
#include <QTest>
#include <algorithm>
#include <vector>

#include "../support/game_fixture.h"

using namespace zarimbo;

namespace {

// An ordered deck, so that card K starts at position K, and a stock that
// ends at deckCount with the stock place showing startPos (0: empty, as
// after a deal).
void SetUpStock(GameFixture& play, int deckCount, int startPos) {
  play.Deal(DeckWith({}));
  play.SetStock(deckCount, startPos);
}

std::vector<int> Range(int from, int to) {
  std::vector<int> values;
  for (int v = from; v <= to; ++v) values.push_back(v);
  return values;
}

}  // namespace

class StockTest : public QObject {
  Q_OBJECT

 private slots:
  // A full stock turned 36 times: five passes of seven clicks and one more.
  void fullStockWorkedExample() {
    GameFixture play;
    SetUpStock(play, 52, 0);
    const std::vector<int> shown = {32, 35, 38, 41, 44, 47, 50,  // first pass, nothing carried
                                    31, 34, 37, 40, 43, 46, 49,  // c52 carried to the front
                                    30, 33, 36, 39, 42, 45, 48,  // then c51
                                    29, 32, 35, 38, 41, 44, 47,  // then c50
                                    52, 31, 34, 37, 40, 43, 46,  // then c49
                                    51};
    for (std::size_t click = 0; click < shown.size(); ++click) {
      play.game.NewCard_Click();
      QCOMPARE(play.Shown(kStockPlace), shown[click]);
      QCOMPARE(play.State().Deck(play.State().StockPos), shown[click]);
      if (click == 7) {
        std::vector<int> order = {52};
        for (int card = 29; card <= 51; ++card) order.push_back(card);
        QCOMPARE(Stock(play.State()), order);
        QCOMPARE(play.State().StockPos, 32);
      }
    }
    QCOMPARE(play.table.sounds.size(), shown.size());
    for (int16_t p = 1; p <= kPyramidCards; ++p) QCOMPARE(play.State().Deck(p), p);
  }

  // Shorter stocks, by the positions and cards that successive clicks show.
  void passes_data() {
    QTest::addColumn<int>("deckCount");
    QTest::addColumn<int>("startPos");
    QTest::addColumn<std::vector<int>>("positions");
    QTest::addColumn<std::vector<int>>("cards");
    using V = std::vector<int>;
    QTest::newRow("five cards") << 33 << 32 << V{32, 32, 32, 32} << V{30, 32, 30, 32};
    QTest::newRow("six cards") << 34 << 32 << V{32, 32, 32, 32, 32, 32, 32} << V{31, 30, 29, 34, 33, 32, 31};
    QTest::newRow("seven cards at the last") << 35 << 35 << V{35, 35, 35} << V{35, 35, 35};
    QTest::newRow("twenty-two cards") << 50 << 47 << V{50, 35, 38, 41, 44, 47, 50, 35}
                                      << V{50, 35, 38, 41, 44, 47, 50, 35};
  }

  void passes() {
    QFETCH(int, deckCount);
    QFETCH(int, startPos);
    QFETCH(std::vector<int>, positions);
    QFETCH(std::vector<int>, cards);
    GameFixture play;
    SetUpStock(play, deckCount, startPos);
    for (std::size_t click = 0; click < positions.size(); ++click) {
      play.game.NewCard_Click();
      QCOMPARE(play.State().StockPos, positions[click]);
      QCOMPARE(play.Shown(kStockPlace), cards[click]);
    }
    QCOMPARE(play.table.sounds.size(), positions.size());
  }

  // Four cards or fewer cannot turn three on: each click shows the next card,
  // round and round, and nothing leaves or enters the stock.
  void smallStocks_data() {
    QTest::addColumn<int>("deckCount");
    QTest::addColumn<int>("startPos");
    for (int cards = 1; cards <= 4; ++cards) {
      QTest::addRow("%d cards, place empty", cards) << 28 + cards << 0;
      QTest::addRow("%d cards, last one up", cards) << 28 + cards << 28 + cards;
    }
  }

  void smallStocks() {
    QFETCH(int, deckCount);
    QFETCH(int, startPos);
    GameFixture play;
    SetUpStock(play, deckCount, startPos);
    const std::vector<int> stock = Stock(play.State());
    std::vector<int> seen;
    for (int click = 0; click < 2 * (deckCount - 28); ++click) {
      play.game.NewCard_Click();
      const GameState& state = play.State();
      QCOMPARE(Stock(state), stock);
      QVERIFY(state.StockPos >= kFirstStockPos && state.StockPos <= deckCount);
      QCOMPARE(play.Shown(kStockPlace), state.Deck(state.StockPos));
      seen.push_back(state.StockPos);
    }
    const std::vector<int> firstRound(seen.begin(), seen.begin() + (deckCount - 28));
    QCOMPARE(firstRound.front(), kFirstStockPos);
    std::vector<int> sorted = firstRound;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, Range(29, deckCount));
    QCOMPARE(play.table.sounds.size(), seen.size());
  }

  void emptyStockTurnsNothing() {
    GameFixture play;
    SetUpStock(play, 28, 0);
    play.game.Pic_Click(24);
    QCOMPARE(play.State().SelCount, 1);
    play.game.NewCard_Click();
    QCOMPARE(play.State().SelCount, 0);
    QCOMPARE(play.State().StockPos, 29);
    QCOMPARE(play.Shown(kStockPlace), 0);
    QVERIFY(!play.State().StockShown);
    QVERIFY(play.table.sounds.empty());
  }
};

QTEST_APPLESS_MAIN(StockTest)
#include "test_stock.moc"
