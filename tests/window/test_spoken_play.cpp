// What a player who cannot see the table is told: each press says its result
// as the name of a notification (a screen reader reads a notification out
// as it comes into sight, which the window tells it at each press; the test
// of play by ear hears that with the real screen reader), and each card
// place describes whether it is free and where it lies.
#include <QAccessible>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QTest>

#include "../support/table_fixture.h"
#include "game/pyramid.h"
#include "window/card_names.h"

using namespace zarimbo;

namespace {

// The notification through which the window tells the player, as assistive
// technology finds it: a child of the window.
QAccessibleInterface* Teller(Form1& form) {
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
  for (int i = 0; i < window->childCount(); ++i) {
    if (window->child(i)->role() == QAccessible::Notification) return window->child(i);
  }
  return nullptr;
}

// What the notification says now: what the window said last.
QString Said(Form1& form) { return Teller(form)->text(QAccessible::Name); }

// Bottom row, slots 21..27: King, Six, Seven, Ace, Queen of Clubs, Six of
// Diamonds, Five of Clubs; the apex is the Two of Clubs, slot 15 the Jack of
// Diamonds. The first turn of the stock shows the Seven of Diamonds, which
// leaves the Six of Hearts under it; the second the King of Hearts, on the
// Eight of Hearts.
DeckArray PlayDeck() {
  return DeckWith({{22, 13}, {23, 6}, {24, 7}, {25, 1}, {26, 12}, {27, 19}, {28, 5}, {32, 20}, {35, 39}});
}

QString Description(QWidget& place) {
  return QAccessible::queryAccessibleInterface(&place)->text(QAccessible::Description);
}

}  // namespace

class SpokenPlayTest : public QObject {
  Q_OBJECT

 private slots:
  // After the presses before it, the last press says this, once.
  void eachPressSaysItsResult_data() {
    QTest::addColumn<QList<int>>("presses");
    QTest::addColumn<QString>("said");
    using P = QList<int>;
    QTest::newRow("a king") << P{21} << "King of Clubs removed. 27 of 28 cards left";
    QTest::newRow("a first card") << P{22} << "Six of Clubs chosen";
    QTest::newRow("a pair that frees a card")
        << P{22, 23} << "Six of Clubs and Seven of Clubs removed. 26 of 28 cards left. Frees Queen of Diamonds";
    QTest::newRow("a pair that frees two cards")
        << P{21, 22, 23}
        << "Six of Clubs and Seven of Clubs removed. 25 of 28 cards left. Frees Jack of Diamonds and Queen of Diamonds";
    QTest::newRow("two that do not make 13") << P{22, 24} << "Six of Clubs and Ace of Clubs do not make 13";
    QTest::newRow("a king as the second card") << P{22, 21} << "Six of Clubs and King of Clubs do not make 13";
    QTest::newRow("the same card twice") << P{22, 22} << "Six of Clubs no longer chosen";
    QTest::newRow("a covered card") << P{0} << "Two of Clubs is covered";
    QTest::newRow("a covered card drops the choice")
        << P{22, 0} << "Two of Clubs is covered. Six of Clubs no longer chosen";
    QTest::newRow("the empty stock place") << P{kStockPlace} << "The stock place is empty";
    QTest::newRow("the deck") << P{kDeck} << "Stock: Seven of Diamonds";
    QTest::newRow("the deck drops the choice")
        << P{22, kDeck} << "Stock: Seven of Diamonds. Six of Clubs no longer chosen";
    QTest::newRow("the stock card chosen") << P{kDeck, kStockPlace} << "Seven of Diamonds chosen";
    QTest::newRow("a stock card paired")
        << P{kDeck, kStockPlace, 22}
        << "Seven of Diamonds and Six of Clubs removed. 27 of 28 cards left. Stock: Six of Hearts";
    QTest::newRow("paired with a stock card")
        << P{kDeck, 22, kStockPlace}
        << "Six of Clubs and Seven of Diamonds removed. 27 of 28 cards left. Stock: Six of Hearts";
    QTest::newRow("a king from the stock")
        << P{kDeck, kDeck, kStockPlace} << "King of Hearts removed. 28 of 28 cards left. Stock: Eight of Hearts";
  }

  void eachPressSaysItsResult() {
    QFETCH(QList<int>, presses);
    QFETCH(QString, said);
    TableFixture table;
    table.Deal(PlayDeck());
    for (qsizetype i = 0; i + 1 < presses.size(); ++i) Press(table.form, presses[i]);
    QVERIFY(Said(table.form) != said);
    Press(table.form, presses.last());
    QCOMPARE(Said(table.form), said);
  }

  // Before the first deal every place says how to start when pressed, and
  // when it gets the focus, as the stock place, where the focus opens, does.
  void beforeTheFirstDeal() {
    TableFixture table;
    QCOMPARE(Said(table.form), QString());
    for (const int16_t place : {int16_t{0}, int16_t{21}, kStockPlace}) {
      QCOMPARE(Description(Pic(table.form, place)), QString("Press Ctrl+N for a new game"));
      table.form.Pic_Click(place);
      QCOMPARE(Said(table.form), QString("Press Ctrl+N for a new game"));
    }
  }

  // New Game, also in the middle of a game, says so, and then the place
  // the focus is on, as the player would hear it on reaching it; the label
  // on the screen keeps its text.
  void newGame() {
    TableFixture table;
    table.form.mnuGame_Click();
    QCOMPARE(Said(table.form), QString("New game. 28 cards. Empty card place. Stock place"));
    table.Deal(PlayDeck());
    table.form.Pic_Click(0);
    Pic(table.form, 22).setFocus();
    table.form.mnuGame_Click();
    const QString card = CardName(Pic(table.form, 22).Card());
    QCOMPARE(Said(table.form), QString("New game. 28 cards. %1. Free, row 7, card 2").arg(card));
    QCOMPARE(lblLeft(table.form).text(), QString("Cards left 28"));
  }

  // Letting go of a choice says so, and says nothing when nothing was
  // chosen.
  void droppingAChoice() {
    TableFixture table;
    table.Deal(PlayDeck());
    table.form.Pic_Click(22);
    table.form.DropChoice();
    QCOMPARE(Said(table.form), QString("Six of Clubs no longer chosen"));
    QCOMPARE(table.State().SelCount, 0);
    table.form.Pic_Click(23);
    table.form.Pic_Click(23);
    const QString before = Said(table.form);
    table.form.DropChoice();
    QCOMPARE(Said(table.form), before);
  }

  void theDeckWithNoStockLeft() {
    TableFixture table;
    table.Deal(PlayDeck());
    GameState state = table.State();
    state.DeckCount = kPyramidCards;
    table.form.game().SetState(state);
    table.form.NewCard_Click();
    QCOMPARE(Said(table.form), QString("The stock is empty"));
  }

  // Each pyramid card tells whether it is free and where it lies: its row
  // from the top and its place in the row from the left. A card is free
  // once both cards lying on it are gone.
  void placesTellWhereTheyStand() {
    TableFixture table;
    Form1& form = table.form;
    table.Deal(DeckWith({{22, 13}, {23, 26}}));
    QCOMPARE(Description(Pic(form, 0)), QString("Covered, row 1, card 1"));
    QCOMPARE(Description(Pic(form, 4)), QString("Covered, row 3, card 2"));
    QCOMPARE(Description(Pic(form, 15)), QString("Covered, row 6, card 1"));
    QCOMPARE(Description(Pic(form, 21)), QString("Free, row 7, card 1"));
    QCOMPARE(Description(Pic(form, 27)), QString("Free, row 7, card 7"));
    QCOMPARE(Description(Pic(form, kStockPlace)), QString("Stock place"));
    form.Pic_Click(21);
    QCOMPARE(Description(Pic(form, 15)), QString("Covered, row 6, card 1"));
    form.Pic_Click(22);
    QCOMPARE(Description(Pic(form, 15)), QString("Free, row 6, card 1"));
    QCOMPARE(Description(Pic(form, 16)), QString("Covered, row 6, card 2"));
  }

  // What tells the player is a notification with nothing of it on the
  // table: it is there from the start, with no size, and says nothing until
  // there is something to say.
  void theTellerIsANotification() {
    TableFixture table;
    table.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table.form));
    QAccessibleInterface* teller = Teller(table.form);
    QVERIFY(teller != nullptr);
    QVERIFY(!teller->state().invisible);
    QVERIFY(teller->rect().isEmpty());
    QCOMPARE(teller->text(QAccessible::Name), QString());
  }
};

QTEST_MAIN(SpokenPlayTest)
#include "test_spoken_play.moc"
