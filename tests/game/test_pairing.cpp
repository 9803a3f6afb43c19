// Clicks on the card places: selecting, pairing and removing.
#include <QLabel>
#include <QTest>
#include <vector>

#include "../support/table_fixture.h"
#include "game/pyramid.h"

using namespace zarimbo;

namespace {

// Stands for a click on the deck in a list of clicks.
constexpr int kDeck = -100;

// Bottom row, slots 21..27: K, 6, 7, A, Q, 6, 5. The first turn of the stock
// shows a 7 at position 32, the second a king at 35.
DeckArray PlayDeck() {
  return DeckWith({{22, 13}, {23, 6}, {24, 7}, {25, 1}, {26, 12}, {27, 19}, {28, 5}, {32, 20}, {35, 39}});
}

void ClickAll(Form1& form, const std::vector<int>& clicks) {
  for (const int click : clicks) {
    if (click == kDeck) {
      form.NewCard_Click();
    } else {
      form.Pic_Click(static_cast<int16_t>(click));
    }
  }
}

std::vector<int> HiddenSlots(Form1& form) {
  std::vector<int> hidden;
  for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
    if (!form.Pic(slot).Visible()) hidden.push_back(slot);
  }
  return hidden;
}

}  // namespace

class PairingTest : public QObject {
  Q_OBJECT

 private slots:
  // Every way a click can go, from a known deal.
  void clicks_data() {
    QTest::addColumn<std::vector<int>>("clicks");
    QTest::addColumn<std::vector<int>>("removed");
    QTest::addColumn<int>("selCount");
    QTest::addColumn<int>("sounds");
    QTest::addColumn<int>("deckCount");
    QTest::addColumn<int>("stockShows");

    using V = std::vector<int>;
    QTest::newRow("covered card") << V{0} << V{} << 0 << 0 << 52 << 0;
    QTest::newRow("free king") << V{21} << V{21} << 0 << 1 << 52 << 0;
    QTest::newRow("free card is selected") << V{22} << V{} << 1 << 0 << 52 << 0;
    QTest::newRow("covered card drops the selection") << V{22, 0} << V{} << 0 << 0 << 52 << 0;
    QTest::newRow("after a dropped selection a partner only selects") << V{22, 0, 23} << V{} << 1 << 0 << 52 << 0;
    QTest::newRow("six and seven") << V{22, 23} << V{22, 23} << 0 << 1 << 52 << 0;
    QTest::newRow("ace and queen") << V{25, 24} << V{24, 25} << 0 << 1 << 52 << 0;
    QTest::newRow("king as second card") << V{22, 21} << V{} << 0 << 0 << 52 << 0;
    QTest::newRow("king as second card, then alone") << V{22, 21, 21} << V{21} << 0 << 1 << 52 << 0;
    QTest::newRow("same card twice") << V{22, 22} << V{} << 0 << 0 << 52 << 0;
    QTest::newRow("wrong value") << V{22, 24} << V{} << 0 << 0 << 52 << 0;
    QTest::newRow("second card does not stay selected") << V{22, 24, 23} << V{} << 1 << 0 << 52 << 0;
    QTest::newRow("stock card then pyramid card")
        << V{kDeck, kStockPlace, 22} << V{22} << 0 << 2 << 51 << 31;
    QTest::newRow("pyramid card then stock card")
        << V{kDeck, 22, kStockPlace} << V{22} << 0 << 2 << 51 << 31;
    QTest::newRow("king from the stock") << V{kDeck, kDeck, kStockPlace} << V{} << 0 << 3 << 51 << 34;
    QTest::newRow("empty stock place is not a card") << V{kStockPlace} << V{} << 0 << 0 << 52 << 0;
    QTest::newRow("empty stock place drops the selection") << V{22, kStockPlace, 23} << V{} << 1 << 0 << 52 << 0;
    QTest::newRow("deck click drops the selection") << V{22, kDeck, 23} << V{} << 1 << 1 << 52 << 32;
  }

  void clicks() {
    QFETCH(std::vector<int>, clicks);
    QFETCH(std::vector<int>, removed);
    QFETCH(int, selCount);
    QFETCH(int, sounds);
    QFETCH(int, deckCount);
    QFETCH(int, stockShows);
    TableFixture table;
    Form1& form = table.form;
    table.Deal(PlayDeck());

    ClickAll(form, clicks);

    QCOMPARE(HiddenSlots(form), removed);
    QCOMPARE(table.State().RemovedCount, static_cast<int>(removed.size()));
    QCOMPARE(table.State().SelCount, selCount);
    QCOMPARE(table.sounds, std::vector<std::string>(sounds, "card"));
    QCOMPARE(table.State().DeckCount, deckCount);
    const int16_t stockPos = table.State().StockPos;
    QCOMPARE(stockPos, stockShows == 0 ? 29 : stockShows);
    QCOMPARE(TableFixture::Shown(form.Pic(kStockPlace)), stockShows == 0 ? 0 : table.State().Deck(stockPos));
    if (clicks.back() != kDeck) {
      QCOMPARE(form.lblLeft().text(), QString("Cards left %1").arg(28 - removed.size()));
    }
    // The pyramid keeps its cards whatever leaves the stock.
    for (int16_t p = 1; p <= kPyramidCards; ++p) QCOMPARE(table.State().Deck(p), PlayDeck()(p));
  }

  void beforeTheFirstDealClicksDoNothing_data() {
    QTest::addColumn<int>("index");
    for (const int index : {0, 21, 27, int{kStockPlace}}) QTest::addRow("place %d", index) << index;
  }

  void beforeTheFirstDealClicksDoNothing() {
    QFETCH(int, index);
    TableFixture table;
    table.form.Pic_Click(static_cast<int16_t>(index));
    QCOMPARE(table.State(), GameState{});
    QVERIFY(HiddenSlots(table.form).empty());
    QVERIFY(table.sounds.empty());
    QCOMPARE(table.form.lblLeft().text(), QString("Cards Left"));
  }

  void aRemovedPictureLiesHiddenOnTheMarker() {
    TableFixture table;
    Form1& form = table.form;
    table.Deal(PlayDeck());
    form.Pic(21).Move(500, 3000);
    form.Pic_Click(21);
    const PictureBox& king = form.Pic(21);
    QCOMPARE(king.Left(), form.Picture1().Left());
    QCOMPARE(king.Top(), form.Picture1().Top());
    QCOMPARE(king.size(), QSize(71, 95));
    QVERIFY(!king.Visible());
    QVERIFY(!king.Enabled());
    // A click sent to it straight is refused by the toolkit.
    QTest::mouseClick(&form.Pic(21), Qt::LeftButton);
    QCOMPARE(table.State().RemovedCount, 1);
    QCOMPARE(table.sounds.size(), std::size_t{1});
  }

  // The sound starts before anything leaves the table.
  void theCueComesBeforeTheRemoval() {
    TableFixture table;
    Form1& form = table.form;
    table.Deal(PlayDeck());
    std::vector<bool> visibleAtCue;
    table.atCue = [&] { visibleAtCue = {form.Pic(22).Visible(), form.Pic(23).Visible()}; };
    form.Pic_Click(22);
    form.Pic_Click(23);
    QCOMPARE(visibleAtCue, std::vector<bool>({true, true}));
    QVERIFY(!form.Pic(22).Visible());
  }

  void stockRemovalAtTheFrontLeavesThePlaceEmpty() {
    TableFixture table;
    Form1& form = table.form;
    table.Deal(PlayDeck());
    GameState state = table.State();
    state.Deck(29) = 52;  // a king, face up at the first stock position
    state.StockPos = 29;
    form.game().SetState(state);
    form.ShowCard(form.Pic(kStockPlace), 52);
    form.Pic_Click(kStockPlace);
    QCOMPARE(table.State().StockPos, 29);
    QCOMPARE(table.State().DeckCount, 51);
    QVERIFY(!form.Pic(kStockPlace).HasPicture());
    QCOMPARE(form.lblLeft().text(), QString("Cards left 28"));
  }

  void stockRemovalAtTheEndShowsTheCardBelow() {
    TableFixture table;
    Form1& form = table.form;
    table.Deal(PlayDeck());
    GameState state = table.State();
    const int16_t below = state.Deck(51);
    state.Deck(52) = 39;
    state.StockPos = 52;
    form.game().SetState(state);
    form.ShowCard(form.Pic(kStockPlace), 39);
    form.Pic_Click(kStockPlace);
    QCOMPARE(table.State().StockPos, 51);
    QCOMPARE(table.State().DeckCount, 51);
    QCOMPARE(TableFixture::Shown(form.Pic(kStockPlace)), below);
  }

  void theLastPyramidCardCountsDownToZero() {
    TableFixture table;
    Form1& form = table.form;
    table.Deal(DeckWith({{1, 13}}));
    for (int16_t slot = 1; slot < kPyramidCards; ++slot) form.Pic(slot).Move(form.Picture1().Left(), 0);
    GameState state = table.State();
    state.RemovedCount = 27;
    form.game().SetState(state);
    form.Pic_Click(0);
    QCOMPARE(table.State().RemovedCount, 28);
    QCOMPARE(form.lblLeft().text(), QString("Cards left 0"));
  }
};

QTEST_MAIN(PairingTest)
#include "test_pairing.moc"
