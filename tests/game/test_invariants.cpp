// Many games of random clicks through the real window: whatever the player
// does, the deck and the table stay consistent with each other.
#include <QLabel>
#include <QTest>
#include <random>
#include <set>

#include "../support/table_fixture.h"
#include "game/pyramid.h"

using namespace zarimbo;

namespace {

class Invariants {
 public:
  explicit Invariants(TableFixture& table) : table_(table) {}

  // Remembers the pyramid of the game just dealt.
  void NewGame() { pyramid_ = Pyramid(); }

  // Checks everything after a click; cardClick says a card place was hit.
  bool Hold(bool cardClick, QString* why) const {
    const GameState& s = table_.State();
    if (s.DeckCount < kPyramidCards || s.DeckCount > kCardsInPack) return Fail(why, "DeckCount out of range");
    if (s.StockPos < kFirstStockPos || s.StockPos > std::max<int16_t>(kFirstStockPos, s.DeckCount)) {
      return Fail(why, QString("StockPos %1 with DeckCount %2").arg(s.StockPos).arg(s.DeckCount));
    }
    if (s.SelCount < 0 || s.SelCount > 1) return Fail(why, "SelCount between clicks");
    std::set<int16_t> cards;
    for (int16_t p = 1; p <= s.DeckCount; ++p) {
      if (s.Deck(p) < 1 || s.Deck(p) > kCardsInPack || !cards.insert(s.Deck(p)).second) {
        return Fail(why, QString("card %1 at position %2").arg(s.Deck(p)).arg(p));
      }
    }
    if (Pyramid() != pyramid_) return Fail(why, "the pyramid's cards changed");
    int hidden = 0;
    for (int16_t slot = 0; slot < kPyramidSlots; ++slot) hidden += table_.form.Pic(slot).Visible() ? 0 : 1;
    if (hidden != s.RemovedCount) return Fail(why, QString("%1 hidden, %2 counted").arg(hidden).arg(s.RemovedCount));
    const int16_t shown = TableFixture::Shown(table_.form.Pic(kStockPlace));
    if (shown != 0 && shown != s.Deck(s.StockPos)) return Fail(why, "stock place shows another card");
    if (shown == 0 && s.StockPos != kFirstStockPos) return Fail(why, "empty stock place away from the front");
    if (cardClick && table_.form.lblLeft().text() != QString("Cards left %1").arg(28 - s.RemovedCount)) {
      return Fail(why, "label " + table_.form.lblLeft().text());
    }
    return true;
  }

 private:
  std::vector<int16_t> Pyramid() const {
    std::vector<int16_t> cards;
    for (int16_t p = 1; p <= kPyramidCards; ++p) cards.push_back(table_.State().Deck(p));
    return cards;
  }
  static bool Fail(QString* why, const QString& what) {
    *why = what;
    return false;
  }

  TableFixture& table_;
  std::vector<int16_t> pyramid_;
};

// Stands for the deck in a list of places to click.
constexpr int16_t kDeckPlace = kCardPlaces;
// Stands for any point of the table.
constexpr int16_t kAnywhere = -1;

// The clicks that remove something if the table offers it: a free king
// alone or a pair of free cards; otherwise a turn of the stock. Random
// clicks alone seldom get deep into a game.
std::vector<int16_t> UsefulMove(TableFixture& table) {
  Form1& form = table.form;
  const GameState& s = table.State();
  std::vector<int16_t> free;
  for (int16_t place = 0; place < kCardPlaces; ++place) {
    const PictureBox& picture = form.Pic(place);
    if (picture.isVisible() && picture.HasPicture() && IsFree(form, place) == kTrue) free.push_back(place);
  }
  const auto value = [&](int16_t place) {
    return CardValue(s.Deck(place == kStockPlace ? s.StockPos : static_cast<int16_t>(place + 1)));
  };
  if (s.SelCount == 1) {
    const int16_t selected = CardValue(s.Deck(s.Sel(1)));
    for (const int16_t b : free) {
      if (selected + value(b) == kPairSum) return {b};
    }
    return {kDeckPlace};
  }
  for (const int16_t a : free) {
    if (value(a) == kKingValue) return {a};
    for (const int16_t b : free) {
      if (value(a) + value(b) == kPairSum) return {a, b};
    }
  }
  return {kDeckPlace};
}

std::vector<int16_t> NextClicks(TableFixture& table, std::mt19937& random) {
  const int roll = std::uniform_int_distribution<int>(0, 99)(random);
  if (roll < 50) return {static_cast<int16_t>(std::uniform_int_distribution<int>(0, kStockPlace)(random))};
  if (roll < 70) return {kDeckPlace};
  if (roll < 75) return {kAnywhere};
  return UsefulMove(table);
}

// A point inside what is to be clicked: a card place (or, for one removed,
// the marker it lies hidden on), the deck, or anywhere on the table.
QPoint PointIn(Form1& form, int16_t place, std::mt19937& random) {
  QRect area = form.TableArea().rect();
  if (place == kDeckPlace) {
    area = form.NewCard().geometry();
  } else if (place != kAnywhere) {
    area = form.Pic(place).isVisible() ? form.Pic(place).geometry() : form.Picture1().geometry();
  }
  return {std::uniform_int_distribution<int>(area.left(), area.right())(random),
          std::uniform_int_distribution<int>(area.top(), area.bottom())(random)};
}

}  // namespace

class InvariantsTest : public QObject {
  Q_OBJECT

 private slots:
  // Games from a deal, and games whose stock was cut short to 0..5 cards,
  // which a deal alone seldom reaches.
  void randomPlayKeepsTheGameConsistent_data() {
    QTest::addColumn<bool>("shortStock");
    QTest::newRow("dealt") << false;
    QTest::newRow("short stock") << true;
  }

  void randomPlayKeepsTheGameConsistent() {
    QFETCH(bool, shortStock);
    constexpr int kGames = 20;
    constexpr int kClicksPerGame = 1500;
    TableFixture table;
    Form1& form = table.form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Invariants invariants(table);
    std::mt19937 random(1234);
    QWindow* window = form.windowHandle();
    int cleared = 0;
    int cardClicks = 0;
    for (int16_t place = 0; place < kCardPlaces; ++place) {
      connect(&form.Pic(place), &PictureBox::clicked, this, [&] { ++cardClicks; });
    }
    for (int game = 0; game < kGames; ++game) {
      form.mnuGame_Click();
      if (shortStock) {
        GameState state = table.State();
        state.DeckCount = static_cast<int16_t>(kPyramidCards + game % 6);
        form.game().SetState(state);
      }
      invariants.NewGame();
      for (int click = 0; click < kClicksPerGame;) {
        for (const int16_t place : NextClicks(table, random)) {
          const QPoint point = PointIn(form, place, random);
          const int cardClicksBefore = cardClicks;
          QTest::mouseClick(window, Qt::LeftButton, {}, form.TableArea().mapTo(&form, point));
          QString why;
          QVERIFY2(invariants.Hold(cardClicks != cardClicksBefore, &why),
                   qPrintable(QString("game %1, click %2: %3").arg(game).arg(click).arg(why)));
          ++click;
        }
      }
      cleared += table.State().RemovedCount == kPyramidCards ? 1 : 0;
    }
    // Play went deep enough to clear the pyramid now and then, or the run
    // proves less than it seems.
    if (!shortStock) QVERIFY(cleared > 0);
  }
};

QTEST_MAIN(InvariantsTest)
#include "test_invariants.moc"
