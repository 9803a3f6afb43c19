// Clicks on the card places: selecting, pairing and removing.
#include <QString>
#include <QTest>
#include <string>
#include <vector>

#include "../support/game_fixture.h"
#include "../support/table_places.h"
#include "game/card_cue.h"
#include "game/pyramid.h"

using namespace zarimbo;

namespace {

// Bottom row, slots 21..27: K, 6, 7, A, Q, 6, 5. The first turn of the stock
// shows a 7 at position 32, the second a king at 35.
DeckArray PlayDeck() {
  return DeckWith({{22, 13}, {23, 6}, {24, 7}, {25, 1}, {26, 12}, {27, 19}, {28, 5}, {32, 20}, {35, 39}});
}

// The slots whose pictures the rules hid, which must be the slots they
// count as removed.
std::vector<int> HiddenSlots(const GameFixture& play) {
  std::vector<int> hidden;
  for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
    if (!play.table.Pic(slot).visible) hidden.push_back(slot);
    if (play.table.Pic(slot).visible == IsRemoved(play.State(), slot)) return {-1};
  }
  return hidden;
}

std::vector<std::string> Cues(int count) { return std::vector<std::string>(count, kCardCue); }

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
    QTest::addColumn<PressOutcome>("lastClick");

    using V = std::vector<int>;
    using P = PressOutcome;
    QTest::newRow("covered card") << V{0} << V{} << 0 << 0 << 52 << 0 << P::kNotFree;
    QTest::newRow("free king") << V{21} << V{21} << 0 << 1 << 52 << 0 << P::kRemoved;
    QTest::newRow("free card is selected") << V{22} << V{} << 1 << 0 << 52 << 0 << P::kChosen;
    QTest::newRow("covered card drops the selection") << V{22, 0} << V{} << 0 << 0 << 52 << 0 << P::kNotFree;
    QTest::newRow("after a dropped selection a partner only selects")
        << V{22, 0, 23} << V{} << 1 << 0 << 52 << 0 << P::kChosen;
    QTest::newRow("six and seven") << V{22, 23} << V{22, 23} << 0 << 1 << 52 << 0 << P::kRemoved;
    QTest::newRow("ace and queen") << V{25, 24} << V{24, 25} << 0 << 1 << 52 << 0 << P::kRemoved;
    QTest::newRow("king as second card") << V{22, 21} << V{} << 0 << 0 << 52 << 0 << P::kNoPair;
    QTest::newRow("king as second card, then alone") << V{22, 21, 21} << V{21} << 0 << 1 << 52 << 0 << P::kRemoved;
    QTest::newRow("same card twice") << V{22, 22} << V{} << 0 << 0 << 52 << 0 << P::kNoPair;
    QTest::newRow("wrong value") << V{22, 24} << V{} << 0 << 0 << 52 << 0 << P::kNoPair;
    QTest::newRow("second card does not stay selected") << V{22, 24, 23} << V{} << 1 << 0 << 52 << 0 << P::kChosen;
    QTest::newRow("stock card then pyramid card")
        << V{kDeck, kStockPlace, 22} << V{22} << 0 << 2 << 51 << 31 << P::kRemoved;
    QTest::newRow("pyramid card then stock card")
        << V{kDeck, 22, kStockPlace} << V{22} << 0 << 2 << 51 << 31 << P::kRemoved;
    QTest::newRow("king from the stock") << V{kDeck, kDeck, kStockPlace} << V{} << 0 << 3 << 51 << 34 << P::kRemoved;
    QTest::newRow("empty stock place is not a card") << V{kStockPlace} << V{} << 0 << 0 << 52 << 0 << P::kNotFree;
    QTest::newRow("empty stock place drops the selection")
        << V{22, kStockPlace, 23} << V{} << 1 << 0 << 52 << 0 << P::kChosen;
    QTest::newRow("deck click drops the selection") << V{22, kDeck, 23} << V{} << 1 << 1 << 52 << 32 << P::kChosen;
  }

  void clicks() {
    QFETCH(std::vector<int>, clicks);
    QFETCH(std::vector<int>, removed);
    QFETCH(int, selCount);
    QFETCH(int, sounds);
    QFETCH(int, deckCount);
    QFETCH(int, stockShows);
    QFETCH(PressOutcome, lastClick);
    GameFixture play;
    play.Deal(PlayDeck());

    for (auto click = clicks.begin(); click + 1 != clicks.end(); ++click) Press(play.game, *click);
    const CardNumber stockBefore = play.Shown(kStockPlace);
    const PressResult said = Press(play.game, clicks.back());
    QCOMPARE(said.outcome, lastClick);

    QCOMPARE(HiddenSlots(play), removed);
    QCOMPARE(play.State().RemovedCount, static_cast<int>(removed.size()));
    QCOMPARE(play.State().SelCount, selCount);
    QCOMPARE(play.table.sounds, Cues(sounds));
    QCOMPARE(play.State().DeckCount, deckCount);
    const int16_t stockPos = play.State().StockPos;
    QCOMPARE(stockPos, stockShows == 0 ? 29 : stockShows);
    QCOMPARE(play.Shown(kStockPlace), stockShows == 0 ? 0 : play.State().Deck(stockPos));
    QCOMPARE(play.State().StockShown, stockShows != 0);
    QCOMPARE(said.cardsLeft, 28 - static_cast<int>(removed.size()));
    QCOMPARE(said.stockBefore, stockBefore);
    QCOMPARE(said.stockAfter, play.Shown(kStockPlace));
    // The pyramid keeps its cards whatever leaves the stock.
    for (int16_t p = 1; p <= kPyramidCards; ++p) QCOMPARE(play.State().Deck(p), PlayDeck()(p));
  }

  // A removal names the pyramid cards it left free that were not before,
  // from the apex down; nothing else frees a card.
  void theResultNamesTheCardsFreed_data() {
    QTest::addColumn<std::vector<int>>("clicks");
    QTest::addColumn<std::vector<int>>("freedSlots");
    using V = std::vector<int>;
    QTest::newRow("a king on its own frees nothing") << V{21} << V{};
    QTest::newRow("the second cover of one card") << V{22, 23} << V{16};
    QTest::newRow("the last covers of two cards") << V{21, 22, 23} << V{15, 16};
    QTest::newRow("a card chosen frees nothing") << V{21, 22} << V{};
    QTest::newRow("a pair that does not make 13") << V{21, 22, 24} << V{};
    QTest::newRow("the deck") << V{21, kDeck} << V{};
  }

  void theResultNamesTheCardsFreed() {
    QFETCH(std::vector<int>, clicks);
    QFETCH(std::vector<int>, freedSlots);
    GameFixture play;
    play.Deal(PlayDeck());
    PressResult result{};
    for (const int click : clicks) result = Press(play.game, click);
    std::vector<CardNumber> freed;
    for (const int slot : freedSlots) freed.push_back(PlayDeck()(slot + 1));
    QCOMPARE(result.freed, freed);
  }

  // Letting go drops the choice and says which card it was, if any; it
  // touches nothing else.
  void droppingAChoice() {
    GameFixture play;
    play.Deal(PlayDeck());
    play.game.Pic_Click(22);
    GameState expected = play.State();
    expected.SelCount = 0;
    const PressResult dropped = play.game.DropChoice();
    QCOMPARE(dropped.outcome, PressOutcome::kDropped);
    QCOMPARE(dropped.partner, PlayDeck()(23));
    QCOMPARE(play.State(), expected);
    QCOMPARE(play.game.DropChoice().partner, 0);
    QVERIFY(play.table.sounds.empty());
  }

  void beforeTheFirstDealClicksDoNothing_data() {
    QTest::addColumn<int>("index");
    for (const int index : {0, 21, 27, int{kStockPlace}}) QTest::addRow("place %d", index) << index;
  }

  void beforeTheFirstDealClicksDoNothing() {
    QFETCH(int, index);
    GameFixture play;
    QCOMPARE(play.game.Pic_Click(index).outcome, PressOutcome::kNoGame);
    QCOMPARE(play.State(), GameState{});
    QVERIFY(HiddenSlots(play).empty());
    QVERIFY(play.table.sounds.empty());
  }

  void aRemovedPictureLiesHiddenOnTheMarker() {
    GameFixture play;
    play.Deal(PlayDeck());
    GameState state = play.State();
    state.Places(21) = {500, 3000};
    play.game.SetState(state);
    play.game.Pic_Click(21);
    const MemoryPicture& king = play.table.Pic(21);
    QCOMPARE(king.place, kMarkerPlace);
    QCOMPARE(play.State().Places(21), kMarkerPlace);
    QVERIFY(!king.visible);
    QVERIFY(!king.enabled);
    QCOMPARE(play.State().RemovedCount, 1);
    QCOMPARE(play.table.sounds, Cues(1));
  }

  // The sound starts before anything leaves the table.
  void theCueComesBeforeTheRemoval() {
    GameFixture play;
    play.Deal(PlayDeck());
    std::vector<bool> visibleAtCue;
    play.table.atCue = [&] { visibleAtCue = {play.table.Pic(22).visible, play.table.Pic(23).visible}; };
    play.game.Pic_Click(22);
    play.game.Pic_Click(23);
    QCOMPARE(visibleAtCue, std::vector<bool>({true, true}));
    QVERIFY(!play.table.Pic(22).visible);
  }

  // A king face up in the stock place leaves alone. The stock closes up
  // behind it, and the place shows the card that lay under it, or nothing
  // when the king was at the front.
  void kingFromTheStockPlace_data() {
    QTest::addColumn<int>("deckCount");
    QTest::addColumn<int>("kingAt");
    QTest::addColumn<int>("stockPos");
    QTest::addColumn<int>("showsFrom");
    QTest::newRow("at the front") << 52 << 29 << 29 << 0;
    QTest::newRow("at the end") << 52 << 52 << 51 << 51;
    QTest::newRow("the last card of the stock") << 29 << 29 << 29 << 0;
  }

  void kingFromTheStockPlace() {
    QFETCH(int, deckCount);
    QFETCH(int, kingAt);
    QFETCH(int, stockPos);
    QFETCH(int, showsFrom);
    const DeckArray deck = DeckWith({{kingAt, 13}});
    GameFixture play;
    play.Deal(deck);
    play.SetStock(deckCount, kingAt);
    std::vector<int> stock = Stock(play.State());
    stock.erase(stock.begin() + (kingAt - kFirstStockPos));

    const PressResult said = play.game.Pic_Click(kStockPlace);

    QCOMPARE(said, (PressResult{PressOutcome::kRemoved, 13, 0, 28, 13, play.Shown(kStockPlace)}));
    QCOMPARE(play.State().DeckCount, deckCount - 1);
    QCOMPARE(play.State().StockPos, stockPos);
    QCOMPARE(Stock(play.State()), stock);
    QCOMPARE(play.Shown(kStockPlace), showsFrom == 0 ? 0 : deck(showsFrom));
    QCOMPARE(play.State().RemovedCount, 0);
    QCOMPARE(play.table.sounds, Cues(1));

    // An empty stock place offers no card, not even the one left at the
    // front of the stock, live or stale.
    if (showsFrom == 0) {
      const GameState before = play.State();
      play.game.Pic_Click(kStockPlace);
      QCOMPARE(play.State(), before);
    }
    // The deck turns what is left of the stock, and quietly nothing when
    // nothing is.
    const PressResult turned = play.game.NewCard_Click();
    const bool stockLeft = play.State().DeckCount > kPyramidCards;
    QCOMPARE(turned.outcome, stockLeft ? PressOutcome::kTurned : PressOutcome::kNoStock);
    QCOMPARE(play.State().DeckCount, deckCount - 1);
    QCOMPARE(play.table.sounds, Cues(stockLeft ? 2 : 1));
    QCOMPARE(play.Shown(kStockPlace), stockLeft ? play.State().Deck(play.State().StockPos) : 0);
  }

  void theLastPyramidCardCountsDownToZero() {
    GameFixture play;
    play.Deal(DeckWith({{1, 13}}));
    GameState state = play.State();
    for (int16_t slot = 1; slot < kPyramidCards; ++slot) state.Places(slot) = {kMarkerPlace.left, 0};
    state.RemovedCount = 27;
    play.game.SetState(state);
    QCOMPARE(play.game.Pic_Click(0).cardsLeft, 0);
    QCOMPARE(play.State().RemovedCount, 28);
  }
};

QTEST_APPLESS_MAIN(PairingTest)
#include "test_pairing.moc"
