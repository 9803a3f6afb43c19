// What a screen reader hears of the table: every card place says the card it
// shows or that it is empty, the deck and the discard pile say what they are,
// the count label reads its caption, and removed cards drop out of sight.
#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "../support/table_fixture.h"
#include "game/card_identity.h"
#include "game/pyramid.h"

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
  return card > 0 ? QString::fromStdString(CardName(card)) : QStringLiteral("(no face shown: %1)").arg(card);
}

const QString kEmpty = QStringLiteral("Empty card place");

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
    for (int16_t i = 0; i < kCardPlaces; ++i) QCOMPARE(Spoken(form.Pic(i)), kEmpty);

    form.mnuGame_Click();
    for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
      QCOMPARE(Spoken(form.Pic(slot)), NameOfFaceShown(form.Pic(slot)));
    }
    QCOMPARE(Spoken(form.Pic(kStockPlace)), kEmpty);

    form.NewCard_Click();
    QCOMPARE(Spoken(form.Pic(kStockPlace)), NameOfFaceShown(form.Pic(kStockPlace)));
    form.NewCard_Click();
    QCOMPARE(Spoken(form.Pic(kStockPlace)), NameOfFaceShown(form.Pic(kStockPlace)));

    form.mnuGame_Click();
    QCOMPARE(Spoken(form.Pic(kStockPlace)), kEmpty);
  }

  void deckAndDiscardPile() {
    TableFixture table;
    QCOMPARE(Spoken(table.form.NewCard()), QString("Deck"));
    QCOMPARE(Spoken(table.form.Picture1()), QString("Discard pile"));
    table.form.mnuGame_Click();
    QCOMPARE(Spoken(table.form.NewCard()), QString("Deck"));
  }

  void labelReadsItsCaption() {
    TableFixture table;
    Form1& form = table.form;
    QCOMPARE(Spoken(form.lblLeft()), QString("Cards Left"));
    table.Deal(DeckWith({{22, 13}}));
    form.Pic_Click(21);
    QCOMPARE(form.lblLeft().text(), QString("Cards left 27"));
    QCOMPARE(Spoken(form.lblLeft()), QString("Cards left 27"));
  }

  // A removed card keeps its name but is hidden, which takes it out of what
  // a screen reader walks through, as it is out of sight.
  void removedCardsAreInvisible() {
    TableFixture table;
    Form1& form = table.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    table.Deal(DeckWith({{22, 13}}));
    QVERIFY(!PassedBy(form.Pic(21)));
    form.Pic_Click(21);
    QVERIFY(PassedBy(form.Pic(21)));
    QCOMPARE(Spoken(form.Pic(21)), QString("King of Clubs"));
    QVERIFY(!PassedBy(form.Pic(22)));
    QVERIFY(!PassedBy(form.NewCard()));
  }
};

QTEST_MAIN(AccessibleNamesTest)
#include "test_accessible_names.moc"
