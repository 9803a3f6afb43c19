// A deal, from a fresh table and from the middle of a game.
#include <QTest>
#include <set>

#include "../support/game_fixture.h"
#include "game/pyramid.h"

using namespace zarimbo;

namespace {

// Kings at slot 21 and stock position 32, a 6 and a 7 at slots 22 and 23.
DeckArray MidGameDeck() { return DeckWith({{22, 13}, {23, 6}, {24, 7}, {25, 1}, {32, 26}}); }

// Removed pyramid cards, a removed stock card, a turned stock and a card
// selected: as much of a game as a deal has to undo.
void PlayPartOfAGame(GameFixture& play) {
  play.Deal(MidGameDeck());
  Game& game = play.game;
  game.Pic_Click(21);
  game.Pic_Click(22);
  game.Pic_Click(23);
  game.NewCard_Click();
  game.Pic_Click(kStockPlace);
  game.NewCard_Click();
  game.NewCard_Click();
  game.Pic_Click(24);
  QCOMPARE(play.State().RemovedCount, 3);
  QCOMPARE(play.State().DeckCount, 51);
  QCOMPARE(play.State().SelCount, 1);
}

}  // namespace

class DealTest : public QObject {
  Q_OBJECT

 private slots:
  void beforeTheFirstDealEverythingIsZero() {
    GameFixture play;
    QCOMPARE(play.State(), GameState{});
    QVERIFY(!play.game.Dealt());
  }

  void stateAfterADeal_data() {
    QTest::addColumn<bool>("midGame");
    QTest::newRow("fresh table") << false;
    QTest::newRow("middle of a game") << true;
  }

  void stateAfterADeal() {
    QFETCH(bool, midGame);
    GameFixture play;
    if (midGame) PlayPartOfAGame(play);
    const auto sel = play.State().Sel;
    play.table.sounds.clear();

    play.game.NewDeal();

    const GameState& state = play.State();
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
      const MemoryPicture& picture = play.table.Pic(slot);
      QVERIFY(picture.visible);
      QVERIFY(picture.enabled);
      QCOMPARE(picture.place, HomeOf(slot));
      QCOMPARE(state.Places(slot), HomeOf(slot));
      QCOMPARE(IsFree(state, slot), slot >= 21);
    }
    QVERIFY(!state.StockShown);
    QCOMPARE(play.Shown(kStockPlace), 0);
    // The deal shows no faces and plays no cue: the pyramid still shows the
    // game before, if any.
    for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
      QCOMPARE(play.Shown(slot), midGame ? MidGameDeck()(slot + 1) : 0);
    }
    QVERIFY(play.table.sounds.empty());
  }

  // Position p in slot p - 1, and nothing in the stock place.
  void showPyramidShowsThePyramidPositions() {
    GameFixture play;
    play.game.NewDeal();
    play.game.ShowPyramid();
    for (int16_t p = 1; p <= kPyramidCards; ++p) QCOMPARE(play.Shown(p - 1), play.State().Deck(p));
    QCOMPARE(play.Shown(kStockPlace), 0);
    QVERIFY(play.table.sounds.empty());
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
    QCOMPARE(CardValue(card), value);
  }
};

QTEST_APPLESS_MAIN(DealTest)
#include "test_deal.moc"
