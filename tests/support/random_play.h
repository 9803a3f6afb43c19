#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "form_parts.h"
#include "game/pyramid.h"
#include "invariants.h"
#include "known_deck.h"

namespace zarimbo {

// Stands for any point of the table.
inline constexpr int kAnywhere = 102;

// Random play on a real table window. Every deal is given a deck of the
// run's own generator, so that a run plays the same games each time; the
// clicks that reached the deck or a card place are counted, and the game is
// checked against its invariants after every action.
class RandomPlay {
 public:
  RandomPlay(Form1& form, uint32_t seed) : form_(form), invariants_(form), random_(seed) {
    for (int place = 0; place < kCardPlaces; ++place) {
      QObject::connect(&Pic(form, place), &PictureBox::clicked, &connections_, [this] { ++cardClicks_; });
    }
    QObject::connect(&NewCard(form), &PictureBox::clicked, &connections_, [this] { ++deckClicks_; });
  }

  // Replaces the deck of the game just dealt with the next of the run's and
  // checks the game from there on.
  void GiveDeck() {
    dealt_ = ShuffledDeck();
    PutInDeck(form_.game(), dealt_);
    Restart();
  }

  // Cuts the stock of the game short to end at deckCount, which play
  // reaches only by pairing stock cards away.
  void CutStock(int deckCount) {
    GameState state = form_.game().State();
    state.DeckCount = deckCount;
    form_.game().SetState(state);
    Restart();
  }

  // Takes the game as it stands as a fresh deal to check from.
  void Restart() {
    invariants_.NewGame();
    checkedCards_ = cardClicks_;
    checkedDecks_ = deckClicks_;
  }

  // Whether the game still holds after what was played since the last
  // check; on failure why says what broke.
  bool Hold(QString* why) {
    const Clicked clicked{cardClicks_ != checkedCards_, deckClicks_ != checkedDecks_};
    checkedCards_ = cardClicks_;
    checkedDecks_ = deckClicks_;
    return invariants_.Hold(clicked, why);
  }

  // Any card place or the deck, evenly.
  int AnyPlace() {
    const int n = std::uniform_int_distribution<int>(0, kCardPlaces)(random_);
    return n == kCardPlaces ? kDeck : n;
  }

  // The clicks that remove something if the table offers it: a free king
  // alone or a pair of free cards; otherwise a turn of the stock. Random
  // clicks alone seldom get deep into a game.
  std::vector<int> UsefulMove() const {
    const GameState& s = form_.game().State();
    std::vector<int> free;
    for (int16_t place = 0; place < kCardPlaces; ++place) {
      if (Pic(form_, place).isVisible() && Pic(form_, place).Card() != 0 && IsFree(s, place)) free.push_back(place);
    }
    const auto value = [&](int place) { return CardValue(s.Deck(place == kStockPlace ? s.StockPos : place + 1)); };
    if (s.SelCount == 1) {
      const int16_t selected = CardValue(s.Deck(s.Sel(1)));
      for (const int b : free) {
        if (selected + value(b) == kPairSum) return {b};
      }
      return {kDeck};
    }
    for (const int a : free) {
      if (value(a) == kKingValue) return {a};
      for (const int b : free) {
        if (value(a) + value(b) == kPairSum) return {a, b};
      }
    }
    return {kDeck};
  }

  // The area, in the window's coordinates, of what is to be clicked: a card
  // place (or, for one removed, the marker it lies hidden on), the deck, or
  // the whole table.
  QRect AreaOf(int place) const {
    const QWidget& table = TableArea(form_);
    QRect area = table.rect();
    if (place != kAnywhere) {
      const bool hidden = place != kDeck && !PlaceOf(form_, place).isVisible();
      area = PlaceOf(form_, hidden ? kDiscardPile : place).geometry();
    }
    return area.translated(table.mapTo(&form_, QPoint(0, 0)));
  }

  // A point spread evenly over area.
  QPoint PointIn(const QRect& area) {
    return {std::uniform_int_distribution<int>(area.left(), area.right())(random_),
            std::uniform_int_distribution<int>(area.top(), area.bottom())(random_)};
  }

  // The deck of the game being played, to report with a failure.
  const DeckArray& Dealt() const { return dealt_; }

  std::mt19937& Random() { return random_; }

 private:
  DeckArray ShuffledDeck() {
    std::array<CardNumber, kCardsInPack> cards;
    std::iota(cards.begin(), cards.end(), CardNumber{1});
    std::shuffle(cards.begin(), cards.end(), random_);
    DeckArray deck;
    for (int16_t p = 1; p <= kCardsInPack; ++p) deck(p) = cards[p - 1];
    return deck;
  }

  // Ends the connections to the window with the run.
  QObject connections_;
  Form1& form_;
  Invariants invariants_;
  std::mt19937 random_;
  DeckArray dealt_{};
  int cardClicks_ = 0;
  int deckClicks_ = 0;
  int checkedCards_ = 0;
  int checkedDecks_ = 0;
};

}  // namespace zarimbo
