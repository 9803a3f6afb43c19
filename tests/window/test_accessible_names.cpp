// What a screen reader hears of the table: every card place says the card it
// shows or that it is empty, the deck and the discard pile say what they are,
// the count label reads its caption, and removed cards drop out of sight.
// The places and the deck are buttons whose press is the click itself.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "../support/table_fixture.h"
#include "game/pyramid.h"
#include "window/card_names.h"

using namespace zarimbo;

namespace {

QAccessibleInterface* Accessible(const QWidget& widget) {
  return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(&widget));
}

QString Spoken(const QWidget& widget) {
  QAccessibleInterface* accessible = Accessible(widget);
  return accessible == nullptr ? QStringLiteral("(not accessible)") : accessible->text(QAccessible::Name);
}

// Whether a screen reader passes the widget by, as out of sight.
bool PassedBy(const QWidget& widget) {
  QAccessibleInterface* accessible = Accessible(widget);
  return accessible == nullptr || accessible->state().invisible;
}

// The name the face on the place calls for, found by its picture alone.
QString NameOfFaceShown(const PictureBox& place) {
  const int16_t card = TableFixture::Shown(place);
  return card > 0 ? CardName(card) : QStringLiteral("(no face shown: %1)").arg(card);
}

const QString kEmpty = QStringLiteral("Empty card place");

bool CanPress(const QWidget& widget) {
  QAccessibleActionInterface* actions = Accessible(widget)->actionInterface();
  return actions != nullptr && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

void Press(const QWidget& widget) {
  Accessible(widget)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Where the table stands when assistive technology presses a place.
enum class Moment { BeforeTheDeal, Dealt, CardRemoved, RulesOpen };

}  // namespace

class AccessibleNamesTest : public QObject {
  Q_OBJECT

 private slots:
  void cardsAreNamedBySuitAndRank_data() {
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("name");
    QTest::newRow("first of the pack") << 1 << "Ace of Clubs";
    QTest::newRow("last club") << 13 << "King of Clubs";
    QTest::newRow("first diamond") << 14 << "Ace of Diamonds";
    QTest::newRow("ten") << 23 << "Ten of Diamonds";
    QTest::newRow("jack") << 24 << "Jack of Diamonds";
    QTest::newRow("spot card of hearts") << 33 << "Seven of Hearts";
    QTest::newRow("queen") << 38 << "Queen of Hearts";
    QTest::newRow("first spade") << 40 << "Ace of Spades";
    QTest::newRow("last of the pack") << 52 << "King of Spades";
  }

  // The card at the apex, so its place shows it as soon as it is dealt.
  void cardsAreNamedBySuitAndRank() {
    QFETCH(int, card);
    QFETCH(QString, name);
    TableFixture table;
    table.Deal(DeckWith({{1, static_cast<int16_t>(card)}}));
    QCOMPARE(Spoken(table.Pic(0)), name);
    QCOMPARE(NameOfFaceShown(table.Pic(0)), name);
  }

  // Through a game the names follow the pictures: empty before the deal,
  // the dealt faces after it, the turned stock card, and an empty stock
  // place again at the next deal.
  void namesFollowThePictures() {
    TableFixture table;
    Form1& form = table.form;
    for (int16_t i = 0; i < kCardPlaces; ++i) QCOMPARE(Spoken(Pic(form, i)), kEmpty);

    form.mnuGame_Click();
    for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
      QCOMPARE(Spoken(Pic(form, slot)), NameOfFaceShown(Pic(form, slot)));
    }
    QCOMPARE(Spoken(Pic(form, kStockPlace)), kEmpty);

    form.NewCard_Click();
    QCOMPARE(Spoken(Pic(form, kStockPlace)), NameOfFaceShown(Pic(form, kStockPlace)));
    form.NewCard_Click();
    QCOMPARE(Spoken(Pic(form, kStockPlace)), NameOfFaceShown(Pic(form, kStockPlace)));

    form.mnuGame_Click();
    QCOMPARE(Spoken(Pic(form, kStockPlace)), kEmpty);
  }

  void deckAndDiscardPile() {
    TableFixture table;
    QCOMPARE(Spoken(NewCard(table.form)), QString("Deck"));
    QCOMPARE(Spoken(Picture1(table.form)), QString("Discard pile"));
    table.form.mnuGame_Click();
    QCOMPARE(Spoken(NewCard(table.form)), QString("Deck"));
  }

  void labelReadsItsCaption() {
    TableFixture table;
    Form1& form = table.form;
    QCOMPARE(Spoken(lblLeft(form)), QString("Cards Left"));
    table.Deal(DeckWith({{22, 13}}));
    form.Pic_Click(21);
    QCOMPARE(lblLeft(form).text(), QString("Cards left 27"));
    QCOMPARE(Spoken(lblLeft(form)), QString("Cards left 27"));
  }

  // A removed card keeps its name but is hidden, which takes it out of what
  // a screen reader walks through, as it is out of sight.
  void removedCardsAreInvisible() {
    TableFixture table;
    Form1& form = table.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    table.Deal(DeckWith({{22, 13}}));
    QVERIFY(!PassedBy(Pic(form, 21)));
    form.Pic_Click(21);
    QVERIFY(PassedBy(Pic(form, 21)));
    QCOMPARE(Spoken(Pic(form, 21)), QString("King of Clubs"));
    QVERIFY(!PassedBy(Pic(form, 22)));
    QVERIFY(!PassedBy(NewCard(form)));
  }

  // The places the player acts on are buttons that take the focus and can
  // be pressed; the discard pile is only a picture.
  void placesAreButtons_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("button");
    QTest::newRow("apex") << 0 << true;
    QTest::newRow("bottom right") << 27 << true;
    QTest::newRow("stock place") << int{kStockPlace} << true;
    QTest::newRow("deck") << kDeck << true;
    QTest::newRow("discard pile") << kDiscardPile << false;
  }

  void placesAreButtons() {
    QFETCH(int, place);
    QFETCH(bool, button);
    TableFixture table;
    const QWidget& widget = PlaceOf(table.form, place);
    QCOMPARE(Accessible(widget)->role() == QAccessible::Button, button);
    QCOMPARE(Accessible(widget)->state().focusable, button);
    QCOMPARE(CanPress(widget), button);
  }

  // The key that presses a place, named as the keyboard names it: Space on
  // the place, and for the deck the key that turns the stock from any
  // place.
  void pressKeys_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("a card place") << 21 << QStringList{"Space"};
    QTest::newRow("the stock place") << int{kStockPlace} << QStringList{"Space"};
    QTest::newRow("the deck") << kDeck << QStringList{"PgDown"};
  }

  void pressKeys() {
    QFETCH(int, place);
    QFETCH(QStringList, keys);
    TableFixture table;
    QAccessibleActionInterface* actions = Accessible(PlaceOf(table.form, place))->actionInterface();
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), keys);
  }

  // A press goes where a click goes and nowhere else: not to the deck before
  // the first deal, not to a removed card, not while the rules box holds
  // the window.
  void pressIsTheClick_data() {
    QTest::addColumn<int>("place");
    QTest::addColumn<Moment>("moment");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("free card") << 21 << Moment::Dealt << true;
    QTest::newRow("covered card") << 0 << Moment::Dealt << true;
    QTest::newRow("empty place before the deal") << 21 << Moment::BeforeTheDeal << true;
    QTest::newRow("deck after the deal") << kDeck << Moment::Dealt << true;
    QTest::newRow("deck before the deal") << kDeck << Moment::BeforeTheDeal << false;
    QTest::newRow("removed card") << 21 << Moment::CardRemoved << false;
    QTest::newRow("card with the rules box open") << 22 << Moment::RulesOpen << false;
    QTest::newRow("discard pile") << kDiscardPile << Moment::Dealt << false;
  }

  void pressIsTheClick() {
    QFETCH(int, place);
    QFETCH(Moment, moment);
    QFETCH(bool, clicks);
    TableFixture table;
    Form1& form = table.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (moment != Moment::BeforeTheDeal) table.Deal(DeckWith({{22, 13}}));
    if (moment == Moment::CardRemoved) form.Pic_Click(21);
    const PictureBox& widget = PlaceOf(form, place);
    QSignalSpy clicked(&widget, &PictureBox::clicked);
    if (moment == Moment::RulesOpen) {
      QTimer::singleShot(0, [&] {
        if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; })) return;
        Press(widget);
        QApplication::activeModalWidget()->close();
      });
      form.mnuRules_Click();
    } else if (CanPress(widget)) {
      Press(widget);
    }
    QCOMPARE(clicked.size(), clicks ? 1 : 0);
  }

  // Pressed, a free king goes with its sound and the label counts it; the
  // place is then out of sight, and the next card can be pressed.
  void pressPlaysTheGame() {
    TableFixture table;
    Form1& form = table.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    table.Deal(DeckWith({{22, 13}, {23, 6}, {24, 7}}));
    Press(Pic(form, 21));
    QCOMPARE(table.sounds, std::vector<std::string>{"card"});
    QVERIFY(PassedBy(Pic(form, 21)));
    QCOMPARE(Spoken(lblLeft(form)), QString("Cards left 27"));
    Press(Pic(form, 22));
    Press(Pic(form, 23));
    QCOMPARE(table.State().RemovedCount, 3);
    QCOMPARE(Spoken(lblLeft(form)), QString("Cards left 25"));
  }

  // What a screen reader is told of a place's state: the deck is disabled
  // until the first deal, and the place with the focus is focused.
  void statesFollowThePlay() {
    TableFixture table;
    Form1& form = table.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY(Accessible(NewCard(form))->state().disabled);
    QVERIFY(!Accessible(Pic(form, 21))->state().disabled);
    form.mnuGame_Click();
    QVERIFY(!Accessible(NewCard(form))->state().disabled);
    NewCard(form).setFocus(Qt::TabFocusReason);
    QVERIFY(Accessible(NewCard(form))->state().focused);
    QVERIFY(!Accessible(Pic(form, kStockPlace))->state().focused);
  }
};

QTEST_MAIN(AccessibleNamesTest)
#include "test_accessible_names.moc"
