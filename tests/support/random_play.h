#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "game/pyramid.h"
#include "table_fixture.h"

namespace zarimbo {

// Stands for the deck in a list of places to click.
inline constexpr int16_t kDeckPlace = kCardPlaces;
// Stands for any point of the table.
inline constexpr int16_t kAnywhere = -1;

// A deck drawn from the caller's generator, so that a run can be played
// again card for card.
inline DeckArray ShuffledDeck(std::mt19937& random) {
  std::array<CardNumber, kCardsInPack> cards;
  std::iota(cards.begin(), cards.end(), CardNumber{1});
  std::shuffle(cards.begin(), cards.end(), random);
  DeckArray deck;
  for (int16_t p = 1; p <= kCardsInPack; ++p) deck(p) = cards[p - 1];
  return deck;
}

// The clicks that remove something if the table offers it: a free king
// alone or a pair of free cards; otherwise a turn of the stock. Random
// clicks alone seldom get deep into a game.
inline std::vector<int16_t> UsefulMove(TableFixture& table) {
  Form1& form = table.form;
  const GameState& s = table.State();
  std::vector<int16_t> free;
  for (int16_t place = 0; place < kCardPlaces; ++place) {
    const PictureBox& picture = form.Pic(place);
    if (picture.isVisible() && picture.HasPicture() && IsFree(form, place)) free.push_back(place);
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

// The area, in the table's coordinates, of what is to be clicked: a card
// place (or, for one removed, the marker it lies hidden on), the deck, or
// the whole table.
inline QRect AreaOf(Form1& form, int16_t place) {
  if (place == kDeckPlace) return form.NewCard().geometry();
  if (place == kAnywhere) return form.TableArea().rect();
  return form.Pic(place).isVisible() ? form.Pic(place).geometry() : form.Picture1().geometry();
}

// A point spread evenly over area.
inline QPoint PointIn(const QRect& area, std::mt19937& random) {
  return {std::uniform_int_distribution<int>(area.left(), area.right())(random),
          std::uniform_int_distribution<int>(area.top(), area.bottom())(random)};
}

}  // namespace zarimbo
