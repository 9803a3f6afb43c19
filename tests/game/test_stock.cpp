// Turning the stock with clicks on the deck.
#include <QTest>
#include <algorithm>
#include <vector>

#include "../support/table_fixture.h"

using namespace zarimbo;

namespace {

// An ordered deck, so that card K starts at position K, and a stock that
// ends at deckCount with the stock place showing startPos (0: empty, as
// after a deal).
void SetUpStock(TableFixture& table, int deckCount, int startPos) {
  DeckArray deck;
  for (int16_t p = 1; p <= kCardsInPack; ++p) deck(p) = p;
  table.Deal(deck);
  GameState state = table.State();
  state.DeckCount = static_cast<int16_t>(deckCount);
  state.StockPos = static_cast<int16_t>(startPos == 0 ? kFirstStockPos : startPos);
  table.form.game().SetState(state);
  if (startPos != 0) table.form.ShowCard(table.Pic(kStockPlace), state.Deck(state.StockPos));
}

std::vector<int> Stock(const GameState& state) {
  std::vector<int> cards;
  for (int16_t p = kFirstStockPos; p <= state.DeckCount; ++p) cards.push_back(state.Deck(p));
  return cards;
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
    TableFixture table;
    SetUpStock(table, 52, 0);
    const std::vector<int> shown = {32, 35, 38, 41, 44, 47, 50,  // first pass, nothing carried
                                    31, 34, 37, 40, 43, 46, 49,  // c52 carried to the front
                                    30, 33, 36, 39, 42, 45, 48,  // then c51
                                    29, 32, 35, 38, 41, 44, 47,  // then c50
                                    52, 31, 34, 37, 40, 43, 46,  // then c49
                                    51};
    for (std::size_t click = 0; click < shown.size(); ++click) {
      table.form.NewCard_Click();
      QCOMPARE(TableFixture::Shown(table.Pic(kStockPlace)), shown[click]);
      QCOMPARE(table.State().Deck(table.State().StockPos), shown[click]);
      if (click == 7) {
        std::vector<int> order = {52};
        for (int card = 29; card <= 51; ++card) order.push_back(card);
        QCOMPARE(Stock(table.State()), order);
        QCOMPARE(table.State().StockPos, 32);
      }
    }
    QCOMPARE(table.sounds.size(), shown.size());
    for (int16_t p = 1; p <= kPyramidCards; ++p) QCOMPARE(table.State().Deck(p), p);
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
    TableFixture table;
    SetUpStock(table, deckCount, startPos);
    for (std::size_t click = 0; click < positions.size(); ++click) {
      table.form.NewCard_Click();
      QCOMPARE(table.State().StockPos, positions[click]);
      QCOMPARE(TableFixture::Shown(table.Pic(kStockPlace)), cards[click]);
    }
    QCOMPARE(table.sounds.size(), positions.size());
  }

  void rotate_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<std::vector<int>>("front");
    QTest::newRow("one") << 1 << std::vector<int>{52, 29, 30, 31};
    QTest::newRow("two") << 2 << std::vector<int>{52, 51, 29, 30};
  }

  void rotate() {
    QFETCH(int, n);
    QFETCH(std::vector<int>, front);
    TableFixture table;
    SetUpStock(table, 52, 0);
    table.form.game().RotateStock(static_cast<int16_t>(n));
    const std::vector<int> stock = Stock(table.State());
    QCOMPARE(std::vector<int>(stock.begin(), stock.begin() + 4), front);
    QCOMPARE(stock.back(), 52 - n);
    QCOMPARE(table.State().DeckCount, 52);
    QVERIFY(table.sounds.empty());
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
    TableFixture table;
    SetUpStock(table, deckCount, startPos);
    const std::vector<int> stock = Stock(table.State());
    std::vector<int> seen;
    for (int click = 0; click < 2 * (deckCount - 28); ++click) {
      table.form.NewCard_Click();
      const GameState& state = table.State();
      QCOMPARE(Stock(state), stock);
      QVERIFY(state.StockPos >= kFirstStockPos && state.StockPos <= deckCount);
      QCOMPARE(TableFixture::Shown(table.Pic(kStockPlace)), state.Deck(state.StockPos));
      seen.push_back(state.StockPos);
    }
    const std::vector<int> firstRound(seen.begin(), seen.begin() + (deckCount - 28));
    QCOMPARE(firstRound.front(), kFirstStockPos);
    std::vector<int> sorted = firstRound;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, Range(29, deckCount));
    QCOMPARE(table.sounds.size(), seen.size());
  }

  void emptyStockTurnsNothing() {
    TableFixture table;
    SetUpStock(table, 28, 0);
    table.form.Pic_Click(24);
    QCOMPARE(table.State().SelCount, 1);
    table.form.NewCard_Click();
    QCOMPARE(table.State().SelCount, 0);
    QCOMPARE(table.State().StockPos, 29);
    QVERIFY(!table.Pic(kStockPlace).HasPicture());
    QVERIFY(table.sounds.empty());
  }

  // The last stock card leaves, and the deck keeps turning nothing, quietly.
  void takingTheLastStockCardEmptiesTheStock() {
    TableFixture table;
    SetUpStock(table, 29, 29);
    GameState state = table.State();
    state.Deck(29) = 13;
    table.form.game().SetState(state);
    table.form.ShowCard(table.Pic(kStockPlace), 13);
    table.form.Pic_Click(kStockPlace);
    QCOMPARE(table.State().DeckCount, 28);
    QVERIFY(!table.Pic(kStockPlace).HasPicture());
    table.form.NewCard_Click();
    table.form.Pic_Click(kStockPlace);
    QCOMPARE(table.State().DeckCount, 28);
    QCOMPARE(table.sounds.size(), std::size_t{1});
  }
};

QTEST_MAIN(StockTest)
#include "test_stock.moc"
