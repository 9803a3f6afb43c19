// A deal, from a fresh window and from the middle of a game.
#include <QLabel>
#include <QTest>
#include <set>

#include "../support/table_fixture.h"
#include "game/pyramid.h"

using namespace zarimbo;

namespace {

// Kings at slot 21 and stock position 32, a 6 and a 7 at slots 22 and 23.
DeckArray MidGameDeck() { return DeckWith({{22, 13}, {23, 6}, {24, 7}, {25, 1}, {32, 26}}); }

// Removed pyramid cards, a removed stock card, a turned stock and a card
// selected: as much of a game as a deal has to undo.
void PlayPartOfAGame(TableFixture& table) {
  table.Deal(MidGameDeck());
  Form1& form = table.form;
  form.Pic_Click(21);
  form.Pic_Click(22);
  form.Pic_Click(23);
  form.NewCard_Click();
  form.Pic_Click(kStockPlace);
  form.NewCard_Click();
  form.NewCard_Click();
  form.Pic_Click(24);
  QCOMPARE(table.State().RemovedCount, 3);
  QCOMPARE(table.State().DeckCount, 51);
  QCOMPARE(table.State().SelCount, 1);
}

}  // namespace

class DealTest : public QObject {
  Q_OBJECT

 private slots:
  void beforeTheFirstDealEverythingIsZero() {
    TableFixture table;
    QCOMPARE(table.State(), GameState{});
    QVERIFY(!table.form.game().Dealt());
  }

  void stateAfterADeal_data() {
    QTest::addColumn<bool>("midGame");
    QTest::newRow("fresh window") << false;
    QTest::newRow("middle of a game") << true;
  }

  void stateAfterADeal() {
    QFETCH(bool, midGame);
    TableFixture table;
    Form1& form = table.form;
    if (midGame) PlayPartOfAGame(table);
    const auto sel = table.State().Sel;
    const QString label = form.lblLeft().text();

    form.game().NewDeal();

    const GameState& state = table.State();
    QCOMPARE(state.DeckCount, 52);
    QCOMPARE(state.StockPos, 29);
    QCOMPARE(state.RemovedCount, 0);
    QCOMPARE(state.SelCount, 0);
    QCOMPARE(state.Sel, sel);
    std::set<int16_t> cards;
    for (int16_t p = 1; p <= kCardsInPack; ++p) cards.insert(state.Deck(p));
    QCOMPARE(cards.size(), std::size_t{52});
    QCOMPARE(*cards.begin(), 1);
    QCOMPARE(*cards.rbegin(), 52);
    for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
      const PictureBox& picture = form.Pic(slot);
      QVERIFY(picture.Visible());
      QVERIFY(picture.Enabled());
      QCOMPARE(picture.Left(), HomeOf(slot).left);
      QCOMPARE(picture.Top(), HomeOf(slot).top);
      QCOMPARE(IsFree(form, slot), slot >= 21 ? kTrue : kFalse);
    }
    QVERIFY(!form.Pic(kStockPlace).HasPicture());
    QCOMPARE(form.lblLeft().text(), label);
  }

  // New Game shows position p in slot p - 1 and opens the deck.
  void newGameShowsThePyramid_data() { stateAfterADeal_data(); }

  void newGameShowsThePyramid() {
    QFETCH(bool, midGame);
    TableFixture table;
    Form1& form = table.form;
    if (midGame) PlayPartOfAGame(table);
    table.sounds.clear();
    form.mnuGame_Click();
    for (int16_t p = 1; p <= kPyramidCards; ++p) {
      QCOMPARE(TableFixture::Shown(form.Pic(static_cast<int16_t>(p - 1))), table.State().Deck(p));
    }
    QCOMPARE(TableFixture::Shown(form.Pic(kStockPlace)), 0);
    QVERIFY(form.NewCard().Enabled());
    QVERIFY(table.sounds.empty());
  }

  void cardValue_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<int>("value");
    for (const int king : {13, 26, 39, 52}) QTest::addRow("king %d", king) << king << 0;
    for (const int ace : {1, 14, 27, 40}) QTest::addRow("ace %d", ace) << ace << 1;
    for (const int queen : {12, 25, 38, 51}) QTest::addRow("queen %d", queen) << queen << 12;
    QTest::newRow("seven of the third suit") << 33 << 7;
    QTest::newRow("no card") << 0 << 0;
  }

  void cardValue() {
    QFETCH(int, card);
    QFETCH(int, value);
    QCOMPARE(CardValue(static_cast<int16_t>(card)), value);
  }
};

QTEST_MAIN(DealTest)
#include "test_deal.moc"
