// The table played from the keyboard: Tab and the arrow keys move the focus
// over the card places, Space and Return press the focused place as a click
// would, removed cards are passed by, the menus' keys work wherever the
// focus is, and the focus frame shows only to a player using the keyboard.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "../support/click_outcome.h"
#include "../support/table_fixture.h"
#include "game/pyramid.h"
#include "window/keyboard_play.h"

using namespace zarimbo;

namespace {

const QColor kFrameOuter{255, 255, 0};
const QColor kFrameInner{0, 0, 0};

// The place with the keyboard's focus, kNoPlace for anything else.
int Focused(Form1& form) {
  const QWidget* focus = QApplication::focusWidget();
  if (focus == &NewCard(form)) return kDeck;
  for (int16_t i = 0; i < kCardPlaces; ++i) {
    if (focus == &Pic(form, i)) return i;
  }
  return kNoPlace;
}

// A key as the player types it: to the window, which hands it to the
// widget with the focus or to a shortcut.
void Type(Form1& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  QTest::keyClick(form.windowHandle(), key, modifiers);
}

void ClickAt(Form1& form, QPoint tablePoint) {
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, TableArea(form).mapTo(&form, tablePoint));
}

// A point of a place that no other card hides: near the top, where every
// card of the pyramid is in sight.
QPoint InSight(Form1& form, int place) { return PlaceOf(form, place).geometry().topLeft() + QPoint(35, 10); }

// Where the table shows nothing but its green.
const QPoint kBareTable{575, 290};

// A table window shown and active, so that it has the keyboard.
struct ShownTable {
  ShownTable() {
    form.show();
    active = QTest::qWaitForWindowActive(&form);
  }
  TableFixture table;
  Form1& form = table.form;
  bool active = false;
};

// Deals the deck and plays the clicks given (kDeck for the deck) through the
// handlers; the sounds they make are forgotten.
void SetUp(TableFixture& table, const DeckArray& deck, const QList<int>& clicks) {
  table.Deal(deck);
  for (int place : clicks) Press(table.form, place);
  table.sounds.clear();
}

// The part of a place's frame that can be seen: its two rings, less what
// the controls lying over the place hide.
QRegion SeenRing(Form1& form, const QWidget& place, int ring) {
  const QRect outer = place.geometry().adjusted(ring, ring, -ring, -ring);
  QRegion seen = QRegion(outer) - QRegion(outer.adjusted(1, 1, -1, -1));
  const QObjectList stack = TableArea(form).children();
  for (qsizetype i = stack.indexOf(&place) + 1; i < stack.size(); ++i) {
    const auto* over = qobject_cast<const QWidget*>(stack[i]);
    if (over != nullptr && over->isVisible()) seen -= over->geometry();
  }
  return seen;
}

QImage TableImage(Form1& form) {
  QCoreApplication::processEvents();
  return TableArea(form).grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QString At(QPoint point) { return QStringLiteral("%1,%2").arg(point.x()).arg(point.y()); }

// Whether the table looks as before except for the frame's rings on the
// place: those, where seen, in their colours; why says what differs.
bool FramedOnly(const QImage& before, const QImage& after, Form1& form, const QWidget* place, QString* why) {
  const QRegion outer = place == nullptr ? QRegion() : SeenRing(form, *place, 0);
  const QRegion inner = place == nullptr ? QRegion() : SeenRing(form, *place, 1);
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      const QPoint p(x, y);
      const QColor expected = outer.contains(p) ? kFrameOuter : inner.contains(p) ? kFrameInner : before.pixelColor(p);
      if (after.pixelColor(p) != expected) {
        *why = QStringLiteral("%1 at %2, not %3").arg(after.pixelColor(p).name(), At(p), expected.name());
        return false;
      }
    }
  }
  return true;
}

}  // namespace

class KeyboardPlayTest : public QObject {
  Q_OBJECT

 private slots:
  // Tab runs once round the places and comes back where it began; Shift+Tab
  // runs the same way backwards. The deck and the pyramid join once a game
  // is dealt: before, the pyramid's places are empty and Tab passes them by.
  void tabOrder_data() {
    QTest::addColumn<bool>("dealt");
    QTest::addColumn<QList<int>>("order");
    QList<int> pyramid;
    for (int slot = 0; slot < kPyramidCards; ++slot) pyramid << slot;
    QTest::newRow("before the first deal: only the stock place") << false << QList<int>{kStockPlace};
    QTest::newRow("after New Game") << true << (QList<int>{kDeck, kStockPlace} + pyramid);
  }

  void tabOrder() {
    QFETCH(bool, dealt);
    QFETCH(QList<int>, order);
    ShownTable shown;
    QVERIFY(shown.active);
    Form1& form = shown.form;
    if (dealt) form.mnuGame_Click();
    PlaceOf(form, order.first()).setFocus(Qt::TabFocusReason);
    QList<int> forwards;
    for (qsizetype i = 0; i < order.size(); ++i) {
      forwards << Focused(form);
      Type(form, Qt::Key_Tab);
    }
    QCOMPARE(forwards, order);
    QCOMPARE(Focused(form), order.first());
    QList<int> backwards;
    for (qsizetype i = 0; i < order.size(); ++i) {
      Type(form, Qt::Key_Backtab, Qt::ShiftModifier);
      backwards.prepend(Focused(form));
    }
    QCOMPARE(backwards, order);
  }

  void arrows_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("down from the apex to the left card below") << 0 << int{Qt::Key_Down} << 1;
    QTest::newRow("and up again") << 1 << int{Qt::Key_Up} << 0;
    QTest::newRow("up from the right card above") << 2 << int{Qt::Key_Up} << 0;
    QTest::newRow("down in the middle of a row") << 4 << int{Qt::Key_Down} << 7;
    QTest::newRow("and up again, to the right") << 7 << int{Qt::Key_Up} << 4;
    QTest::newRow("up from a row's right end") << 9 << int{Qt::Key_Up} << 5;
    QTest::newRow("right along a row") << 21 << int{Qt::Key_Right} << 22;
    QTest::newRow("left along a row") << 26 << int{Qt::Key_Left} << 25;
    QTest::newRow("left at a row's start stays") << 21 << int{Qt::Key_Left} << 21;
    QTest::newRow("right at a row's end stays") << 27 << int{Qt::Key_Right} << 27;
    QTest::newRow("down from the bottom row stays") << 24 << int{Qt::Key_Down} << 24;
    QTest::newRow("up from the apex to the stock place") << 0 << int{Qt::Key_Up} << int{kStockPlace};
    QTest::newRow("down from the stock place to the apex") << int{kStockPlace} << int{Qt::Key_Down} << 0;
    QTest::newRow("left from the stock place to the deck") << int{kStockPlace} << int{Qt::Key_Left} << kDeck;
    QTest::newRow("right from the deck to the stock place") << kDeck << int{Qt::Key_Right} << int{kStockPlace};
    QTest::newRow("down from the deck to the apex") << kDeck << int{Qt::Key_Down} << 0;
  }

  void arrows() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    ShownTable shown;
    QVERIFY(shown.active);
    shown.form.mnuGame_Click();
    PlaceOf(shown.form, from).setFocus(Qt::TabFocusReason);
    Type(shown.form, static_cast<Qt::Key>(key));
    QCOMPARE(Focused(shown.form), to);
  }

  // Before the first deal no arrow leads off the stock place, which is where
  // the focus opens: there is nothing on the table to go to.
  void arrowsBeforeTheFirstDeal() {
    ShownTable shown;
    QVERIFY(shown.active);
    QCOMPARE(Focused(shown.form), int{kStockPlace});
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up}) {
      Type(shown.form, key);
      QCOMPARE(Focused(shown.form), int{kStockPlace});
    }
  }

  // The keys that reach across the table: to the stock place, and to the
  // next or the previous free pyramid card, round the pyramid, passing by
  // removed and covered cards.
  void keysAcrossTheTable_data() {
    QTest::addColumn<QList<int>>("removed");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<int>("to");
    using L = QList<int>;
    QTest::newRow("Home to the stock place") << L{} << 24 << int{kStockPlaceKey} << false << int{kStockPlace};
    QTest::newRow("Home from the deck") << L{} << kDeck << int{kStockPlaceKey} << false << int{kStockPlace};
    QTest::newRow("F3 from the apex") << L{} << 0 << int{kNextFreeKey} << false << 21;
    QTest::newRow("F3 from the deck") << L{} << kDeck << int{kNextFreeKey} << false << 21;
    QTest::newRow("F3 along the bottom row") << L{} << 21 << int{kNextFreeKey} << false << 22;
    QTest::newRow("F3 comes round") << L{} << 27 << int{kNextFreeKey} << false << 21;
    QTest::newRow("Shift+F3 goes back") << L{} << 22 << int{kNextFreeKey} << true << 21;
    QTest::newRow("Shift+F3 comes round") << L{} << 21 << int{kNextFreeKey} << true << 27;
    QTest::newRow("Shift+F3 from the stock place") << L{} << int{kStockPlace} << int{kNextFreeKey} << true << 27;
    QTest::newRow("F3 to a freed card") << L{21, 22} << 0 << int{kNextFreeKey} << false << 15;
    QTest::newRow("F3 passes by removed cards") << L{21, 22} << 15 << int{kNextFreeKey} << false << 23;
  }

  void keysAcrossTheTable() {
    QFETCH(QList<int>, removed);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(int, to);
    ShownTable shown;
    QVERIFY(shown.active);
    SetUp(shown.table, DeckWith({{22, 13}, {23, 26}}), removed);
    PlaceOf(shown.form, from).setFocus(Qt::TabFocusReason);
    Type(shown.form, static_cast<Qt::Key>(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(Focused(shown.form), to);
  }

  // Page Down is the deck from any place, and the focus stays where it was;
  // Escape lets go of the card chosen, and the choice is gone for the next
  // card pressed.
  void turningAndLettingGoFromAnyPlace() {
    ShownTable shown;
    QVERIFY(shown.active);
    Form1& form = shown.form;
    SetUp(shown.table, DeckWith({{23, 6}, {24, 7}}), {});
    Pic(form, 24).setFocus(Qt::TabFocusReason);
    Type(form, kTurnKey);
    QCOMPARE(Focused(form), 24);
    QCOMPARE(shown.table.State().StockPos, kFirstStockPos + kTurnStep);
    QVERIFY(Pic(form, kStockPlace).Card() != 0);
    QCOMPARE(shown.table.sounds.size(), std::size_t{1});
    Pic(form, 22).setFocus(Qt::TabFocusReason);
    Type(form, Qt::Key_Space);
    QCOMPARE(shown.table.State().SelCount, 1);
    Type(form, kDropKey);
    QCOMPARE(shown.table.State().SelCount, 0);
    QCOMPARE(Focused(form), 22);
    Pic(form, 23).setFocus(Qt::TabFocusReason);
    Type(form, Qt::Key_Space);
    QCOMPARE(shown.table.State().SelCount, 1);
    QCOMPARE(shown.table.State().RemovedCount, 0);
  }

  // F10 opens the first menu, as on GNOME.
  void f10OpensTheMenus() {
    ShownTable shown;
    QVERIFY(shown.active);
    Type(shown.form, Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QCOMPARE(qobject_cast<QMenu*>(QApplication::activePopupWidget())->title(), QString("&File"));
    QApplication::activePopupWidget()->close();
  }

  // Two kings of the bottom row removed by the keyboard: the focus moves on
  // from each as it goes, and neither Tab nor the arrows come back to them.
  void removedCardsArePassedBy() {
    ShownTable shown;
    QVERIFY(shown.active);
    Form1& form = shown.form;
    shown.table.Deal(DeckWith({{22, 13}, {23, 26}}));
    Pic(form, 21).setFocus(Qt::TabFocusReason);
    Type(form, Qt::Key_Space);
    QCOMPARE(Focused(form), 22);
    Type(form, Qt::Key_Space);
    QCOMPARE(Focused(form), 23);
    QCOMPARE(shown.table.State().RemovedCount, 2);

    Type(form, Qt::Key_Left);
    QCOMPARE(Focused(form), 23);
    Type(form, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(Focused(form), 20);
    Type(form, Qt::Key_Tab);
    QCOMPARE(Focused(form), 23);
    Pic(form, 15).setFocus(Qt::TabFocusReason);
    Type(form, Qt::Key_Down);
    QCOMPARE(Focused(form), 23);
  }

  // The same play by the mouse and by a key on the focused place ends the
  // same way: the same state, sounds, label and stock card.
  void keysClickLikeTheMouse_data() {
    QTest::addColumn<DeckArray>("deck");
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("key");
    const DeckArray king = DeckWith({{22, 13}});
    QTest::newRow("Space on a free king") << king << QList<int>{} << 21 << int{Qt::Key_Space};
    QTest::newRow("Return on a free king") << king << QList<int>{} << 21 << int{Qt::Key_Return};
    QTest::newRow("Enter on a free king") << king << QList<int>{} << 21 << int{Qt::Key_Enter};
    QTest::newRow("second card of a pair")
        << DeckWith({{22, 6}, {23, 7}}) << QList<int>{21} << 22 << int{Qt::Key_Space};
    QTest::newRow("covered card drops the selection")
        << DeckWith({{1, 7}, {23, 6}}) << QList<int>{22} << 0 << int{Qt::Key_Space};
    QTest::newRow("the deck") << DeckWith({}) << QList<int>{} << kDeck << int{Qt::Key_Space};
    QTest::newRow("a king on the stock place")
        << DeckWith({{32, 13}}) << QList<int>{kDeck} << int{kStockPlace} << int{Qt::Key_Return};
  }

  void keysClickLikeTheMouse() {
    QFETCH(DeckArray, deck);
    QFETCH(QList<int>, before);
    QFETCH(int, place);
    QFETCH(int, key);
    ShownTable byMouse;
    ShownTable byKey;
    QVERIFY(byMouse.active);
    SetUp(byMouse.table, deck, before);
    const Outcome start = OutcomeOf(byMouse.table);
    ClickAt(byMouse.form, InSight(byMouse.form, place));

    byKey.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&byKey.form));
    SetUp(byKey.table, deck, before);
    QSignalSpy clicks(&PlaceOf(byKey.form, place), &PictureBox::clicked);
    PlaceOf(byKey.form, place).setFocus(Qt::TabFocusReason);
    Type(byKey.form, static_cast<Qt::Key>(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    QCOMPARE(clicks.size(), 1);
    QVERIFY(OutcomeOf(byMouse.table) != start);
    QCOMPARE(OutcomeOf(byKey.table), OutcomeOf(byMouse.table));
  }

  // A key held down on a king removes the king once; its repeats must not
  // press the card that takes the focus after it.
  void heldKeyPressesOnce() {
    ShownTable shown;
    QVERIFY(shown.active);
    Form1& form = shown.form;
    shown.table.Deal(DeckWith({{22, 13}, {23, 26}}));
    Pic(form, 21).setFocus(Qt::TabFocusReason);
    QWidget* focus = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(focus, &press);
    for (int i = 0; i < 3; ++i) {
      QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
      QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    }
    QCOMPARE(shown.table.State().RemovedCount, 1);
    QCOMPARE(Focused(form), 22);
    QCOMPARE(shown.table.sounds, std::vector<std::string>{"card"});
  }

  // New Game, the rules, the File menu and Exit by their keys, with the
  // focus on each kind of place.
  void menuKeysWorkWhereverTheFocusIs_data() {
    QTest::addColumn<int>("place");
    QTest::newRow("deck") << kDeck;
    QTest::newRow("stock place") << int{kStockPlace};
    QTest::newRow("apex") << 0;
    QTest::newRow("bottom row") << 27;
  }

  void menuKeysWorkWhereverTheFocusIs() {
    QFETCH(int, place);
    ShownTable shown;
    QVERIFY(shown.active);
    Form1& form = shown.form;
    form.mnuGame_Click();
    PlaceOf(form, place).setFocus(Qt::TabFocusReason);
    QSignalSpy deals(&mnuGame(form), &QAction::triggered);
    Type(form, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(deals.size(), 1);

    QString boxTitle;
    QTimer::singleShot(0, [&] {
      if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; })) return;
      boxTitle = QApplication::activeModalWidget()->windowTitle();
      QApplication::activeModalWidget()->close();
    });
    Type(form, Qt::Key_F1);
    QCOMPARE(boxTitle, QString("Zarimbo Rules"));
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(Focused(form), place);

    Type(form, Qt::Key_F, Qt::AltModifier);
    QMenu* file = form.menuBar()->actions()[0]->menu();
    QTRY_VERIFY(file->isVisible());
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());

    Type(form, Qt::Key_X, Qt::ControlModifier);
    QVERIFY(!form.isVisible());
  }

  // The frame is drawn over the focused place's face, inside its rectangle,
  // and changes no other pixel: not the faces around it, nor the parts of
  // the place that the cards over it hide. It is not there while the focus
  // has only come with the window, and a mouse press takes it away.
  void frameShowsOnlyToTheKeyboard_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("framed");
    QTest::newRow("no key") << QList<int>{} << kNoPlace;
    QTest::newRow("covered apex") << QList<int>{Qt::Key_Tab} << 0;
    QTest::newRow("empty stock place") << QList<int>{Qt::Key_Left, Qt::Key_Right} << int{kStockPlace};
    QTest::newRow("deck") << QList<int>{Qt::Key_Backtab} << kDeck;
    QTest::newRow("bottom row card") << QList<int>{Qt::Key_Backtab, Qt::Key_Backtab} << 27;
  }

  void frameShowsOnlyToTheKeyboard() {
    QFETCH(QList<int>, keys);
    QFETCH(int, framed);
    ShownTable shown;
    QVERIFY(shown.active);
    Form1& form = shown.form;
    // The focus went to the stock place as the window opened; the deck takes
    // none before the deal. Without the focus nothing can wear a frame.
    form.mnuGame_Click();
    QCOMPARE(Focused(form), int{kStockPlace});
    Pic(form, kStockPlace).clearFocus();
    const QImage before = TableImage(form);
    Pic(form, kStockPlace).setFocus(Qt::ActiveWindowFocusReason);

    for (int key : keys) {
      Type(form, static_cast<Qt::Key>(key), key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QCOMPARE(Focused(form), framed == kNoPlace ? int{kStockPlace} : framed);
    QString why;
    QVERIFY2(FramedOnly(before, TableImage(form), form, framed == kNoPlace ? nullptr : &PlaceOf(form, framed), &why),
             qPrintable(why));

    ClickAt(form, kBareTable);
    QVERIFY2(FramedOnly(before, TableImage(form), form, nullptr, &why), qPrintable(why));
  }

  // The frame goes with the focus, and comes back after the rules box.
  void frameFollowsTheFocus() {
    ShownTable shown;
    QVERIFY(shown.active);
    Form1& form = shown.form;
    form.mnuGame_Click();
    const QImage before = TableImage(form);
    Type(form, Qt::Key_Tab);
    Type(form, Qt::Key_Down);
    QCOMPARE(Focused(form), 1);
    QString why;
    QVERIFY2(FramedOnly(before, TableImage(form), form, &Pic(form, 1), &why), qPrintable(why));

    QTimer::singleShot(0, [] {
      if (QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; })) {
        QApplication::activeModalWidget()->close();
      }
    });
    form.mnuRules_Click();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QVERIFY2(FramedOnly(before, TableImage(form), form, &Pic(form, 1), &why), qPrintable(why));
  }
};

QTEST_MAIN(KeyboardPlayTest)
#include "test_keyboard_play.moc"
