#pragma once

#include <QLabel>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

#include "game/game_state.h"
#include "table_fixture.h"

namespace zarimbo {

// What took a click since the last check.
struct Clicked {
  bool card = false;
  bool deck = false;
};

// What must hold between any two clicks, whatever the player did: the deck
// and the table agree with each other and with the game being played.
class Invariants {
 public:
  explicit Invariants(Form1& form) : form_(form) {}

  // Remembers the game just dealt: its pyramid, and its stock place empty.
  void NewGame() {
    pyramid_ = Pyramid();
    blank_ = true;
    last_ = State();
  }

  // Checks everything after what clicked took its clicks; a click on a card
  // place rewrites the count label. On failure, why says what broke.
  bool Hold(Clicked clicked, QString* why) {
    FollowStockPlace(clicked);
    last_ = State();
    return CountsInRange(why) && EachCardOnce(why) && PyramidKept(why) && TableAgrees(clicked.card, why);
  }

 private:
  using PyramidCards = std::array<CardNumber, kPyramidCards>;

  const GameState& State() const { return form_.game().State(); }

  // The rules leave the stock place empty from a deal to the next turn, and
  // after the card at the front of the stock leaves: each stock card that
  // leaves takes StockPos one down, and one that would take it below the
  // front empties the place instead.
  void FollowStockPlace(Clicked clicked) {
    const int removed = last_.DeckCount - State().DeckCount;
    if (removed > 0) {
      blank_ = last_.StockPos - removed < kFirstStockPos;
    } else if (clicked.deck) {
      blank_ = false;
    }
  }

  bool CountsInRange(QString* why) const {
    const GameState& s = State();
    if (s.DeckCount < kPyramidCards || s.DeckCount > kCardsInPack) return Fail(why, "DeckCount out of range");
    if (s.StockPos < kFirstStockPos || s.StockPos > std::max<int16_t>(kFirstStockPos, s.DeckCount)) {
      return Fail(why, QString("StockPos %1 with DeckCount %2").arg(s.StockPos).arg(s.DeckCount));
    }
    if (s.SelCount < 0 || s.SelCount > 1) return Fail(why, "SelCount between clicks");
    return true;
  }

  bool EachCardOnce(QString* why) const {
    const GameState& s = State();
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
    const GameState& s = State();
    int hidden = 0;
    for (int16_t slot = 0; slot < kPyramidCards; ++slot) {
      const bool shown = Pic(form_, slot).isVisibleTo(&TableArea(form_));
      if (shown == IsRemoved(s, slot)) return Fail(why, QString("slot %1 shown against the record").arg(slot));
      hidden += shown ? 0 : 1;
    }
    if (hidden != s.RemovedCount) return Fail(why, QString("%1 hidden, %2 counted").arg(hidden).arg(s.RemovedCount));
    if (!StockPlaceAgrees(why)) return false;
    if (cardClick && lblLeft(form_).text() != QString("Cards left %1").arg(kPyramidCards - s.RemovedCount)) {
      return Fail(why, "label " + lblLeft(form_).text());
    }
    return true;
  }

  // Whenever no stock card is to be shown, because the stock is gone or the
  // rules left the place empty, the place shows nothing; otherwise it shows
  // the card at StockPos.
  bool StockPlaceAgrees(QString* why) const {
    const GameState& s = State();
    const int16_t shown = TableFixture::Shown(Pic(form_, kStockPlace));
    if (s.StockShown != (shown != 0)) return Fail(why, "the stock place's record says otherwise");
    if (blank_ || s.DeckCount < kFirstStockPos) {
      return shown == 0 || Fail(why, QString("stock place shows card %1 with no stock card up").arg(shown));
    }
    if (shown != s.Deck(s.StockPos)) {
      return Fail(why, QString("stock place shows card %1, position %2 holds %3")
                           .arg(shown)
                           .arg(s.StockPos)
                           .arg(s.Deck(s.StockPos)));
    }
    return true;
  }

  PyramidCards Pyramid() const {
    PyramidCards cards;
    for (int16_t p = 1; p <= kPyramidCards; ++p) cards[p - 1] = State().Deck(p);
    return cards;
  }

  static bool Fail(QString* why, const QString& what) {
    *why = what;
    return false;
  }

  Form1& form_;
  PyramidCards pyramid_{};
  // Whether the rules have left the stock place empty.
  bool blank_ = true;
  // The state at the last check.
  GameState last_;
};

}  // namespace zarimbo
