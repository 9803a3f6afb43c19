// The two changes to the stock's order: a card taken out, and the end of
// the stock carried to its front.
#include <QTest>
#include <numeric>
#include <vector>

#include "../support/game_fixture.h"
#include "game/stock_order.h"

using namespace zarimbo;

namespace {

// Card K at position K, and a stock that ends at deckCount.
GameState OrderedStock(int deckCount, int stockPos) {
  GameState state;
  state.Deck = DeckWith({});
  state.DeckCount = deckCount;
  state.StockPos = stockPos;
  return state;
}

// The full stock with its last `carried` cards in front, last card first.
std::vector<int> FullStockCarrying(int carried) {
  std::vector<int> stock(kCardsInPack - kPyramidCards);
  for (int k = 0; k < carried; ++k) stock[k] = kCardsInPack - k;
  std::iota(stock.begin() + carried, stock.end(), kFirstStockPos);
  return stock;
}

}  // namespace

class StockOrderTest : public QObject {
  Q_OBJECT

 private slots:
  void removeFromDeck_data() {
    QTest::addColumn<int>("deckCount");
    QTest::addColumn<int>("p");
    QTest::newRow("front of the stock") << 52 << 29;
    QTest::newRow("middle") << 52 << 40;
    QTest::newRow("last live position") << 52 << 52;
    QTest::newRow("the only stock card") << 29 << 29;
    QTest::newRow("end of a short stock") << 35 << 35;
  }

  // The gap closes, both counters drop by one, and the old last position
  // keeps its card as a stale entry.
  void removeFromDeck() {
    QFETCH(int, deckCount);
    QFETCH(int, p);
    GameState state = OrderedStock(deckCount, p);
    std::vector<int> stock = Stock(state);
    stock.erase(stock.begin() + (p - kFirstStockPos));

    RemoveFromDeck(state, p);

    QCOMPARE(Stock(state), stock);
    QCOMPARE(state.DeckCount, deckCount - 1);
    QCOMPARE(state.StockPos, p - 1);
    QCOMPARE(state.Deck(deckCount), deckCount);
    for (int16_t q = 1; q <= kPyramidCards; ++q) QCOMPARE(state.Deck(q), q);
    QCOMPARE(state.SelCount, 0);
  }

  void rotateStock_data() {
    QTest::addColumn<int>("deckCount");
    QTest::addColumn<int>("n");
    QTest::addColumn<std::vector<int>>("stock");
    QTest::newRow("full stock, one") << 52 << 1 << FullStockCarrying(1);
    QTest::newRow("full stock, two") << 52 << 2 << FullStockCarrying(2);
    QTest::newRow("five cards, one") << 33 << 1 << std::vector<int>{33, 29, 30, 31, 32};
    QTest::newRow("five cards, two") << 33 << 2 << std::vector<int>{33, 32, 29, 30, 31};
  }

  // The last card comes first, the one before it second; the rest move on
  // in order, and nothing else changes.
  void rotateStock() {
    QFETCH(int, deckCount);
    QFETCH(int, n);
    QFETCH(std::vector<int>, stock);
    GameState state = OrderedStock(deckCount, 32);
    GameState expected = state;
    for (int16_t p = kFirstStockPos; p <= deckCount; ++p) {
      expected.Deck(p) = stock[p - kFirstStockPos];
    }

    RotateStock(state, n);

    QCOMPARE(Stock(state), stock);
    QCOMPARE(state, expected);
  }
};

QTEST_APPLESS_MAIN(StockOrderTest)
#include "test_stock_order.moc"
