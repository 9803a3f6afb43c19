#pragma once

#include <QLabel>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

#include "game/game_state.h"
#include "table_fixture.h"

namespace zarimbo {

// What must hold between any two clicks, whatever the player did: the deck
// and the table agree with each other and with the game being played.
class Invariants {
 public:
  explicit Invariants(Form1& form) : form_(form) {}

  // Remembers the pyramid of the game just dealt.
  void NewGame() { pyramid_ = Pyramid(); }

  // Checks everything; cardClick says a card place took a click since the
  // last check, which rewrites the count label. On failure, why says what
  // broke.
  bool Hold(bool cardClick, QString* why) const {
    return CountsInRange(why) && EachCardOnce(why) && PyramidKept(why) && TableAgrees(cardClick, why);
  }

 private:
  using PyramidCards = std::array<CardNumber, kPyramidCards>;

  bool CountsInRange(QString* why) const {
    const GameState& s = form_.game().State();
    if (s.DeckCount < kPyramidCards || s.DeckCount > kCardsInPack) return Fail(why, "DeckCount out of range");
    if (s.StockPos < kFirstStockPos || s.StockPos > std::max<int16_t>(kFirstStockPos, s.DeckCount)) {
      return Fail(why, QString("StockPos %1 with DeckCount %2").arg(s.StockPos).arg(s.DeckCount));
    }
    if (s.SelCount < 0 || s.SelCount > 1) return Fail(why, "SelCount between clicks");
    return true;
  }

  bool EachCardOnce(QString* why) const {
    const GameState& s = form_.game().State();
    std::array<bool, kCardsInPack + 1> seen{};
    for (int16_t p = 1; p <= s.DeckCount; ++p) {
      const CardNumber card = s.Deck(p);
      if (card < 1 || card > kCardsInPack || seen[card]) {
        return Fail(why, QString("card %1 at position %2").arg(card).arg(p));
      }
      seen[card] = true;
    }
    return true;
  }

  bool PyramidKept(QString* why) const { return Pyramid() == pyramid_ || Fail(why, "the pyramid's cards changed"); }

  bool TableAgrees(bool cardClick, QString* why) const {
    const GameState& s = form_.game().State();
    int hidden = 0;
    for (int16_t slot = 0; slot < kPyramidCards; ++slot) hidden += form_.Pic(slot).Visible() ? 0 : 1;
    if (hidden != s.RemovedCount) return Fail(why, QString("%1 hidden, %2 counted").arg(hidden).arg(s.RemovedCount));
    const int16_t shown = TableFixture::Shown(form_.Pic(kStockPlace));
    if (shown != 0 && shown != s.Deck(s.StockPos)) return Fail(why, "stock place shows another card");
    if (shown == 0 && s.StockPos != kFirstStockPos) return Fail(why, "empty stock place away from the front");
    if (cardClick && form_.lblLeft().text() != QString("Cards left %1").arg(kPyramidCards - s.RemovedCount)) {
      return Fail(why, "label " + form_.lblLeft().text());
    }
    return true;
  }

  PyramidCards Pyramid() const {
    PyramidCards cards;
    for (int16_t p = 1; p <= kPyramidCards; ++p) cards[p - 1] = form_.game().State().Deck(p);
    return cards;
  }

  static bool Fail(QString* why, const QString& what) {
    *why = what;
    return false;
  }

  Form1& form_;
  PyramidCards pyramid_{};
};

}  // namespace zarimbo
