#pragma once

#include <QImage>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "known_deck.h"
#include "window/card_pictures.h"
#include "window/form1.h"

namespace zarimbo {

// A real table window, never shown, whose sound cues are written down
// instead of played.
class TableFixture {
 public:
  TableFixture() : form([this](const std::string& name) { sounds.push_back(name); }) {}

  // Deals through New Game, then puts the given deck in place of the drawn
  // one and shows its pyramid; the game starts with no cue played.
  void Deal(const DeckArray& deck) {
    form.mnuGame_Click();
    PutInDeck(form.game(), form, deck);
    sounds.clear();
  }

  // The card whose face a place shows, or 0 for none. A grid of pixels
  // narrows the 52 faces down to the one or few that can match, so a look
  // costs one full comparison: the soak and the fuzz runs look after every
  // click.
  static int16_t Shown(const PictureBox& place) {
    if (!place.HasPicture()) return 0;
    static const std::vector<QImage> faces = [] {
      std::vector<QImage> all;
      for (int16_t n = 1; n <= kCardsInPack; ++n) all.emplace_back(CardPicturePath(n), "gif");
      return all;
    }();
    static const std::multimap<std::size_t, int16_t> bySample = [] {
      std::multimap<std::size_t, int16_t> all;
      for (int16_t n = 1; n <= kCardsInPack; ++n) all.emplace(Sample(faces[n - 1]), n);
      return all;
    }();
    const auto [first, last] = bySample.equal_range(Sample(place.Picture()));
    for (auto candidate = first; candidate != last; ++candidate) {
      if (faces[candidate->second - 1] == place.Picture()) return candidate->second;
    }
    return -1;
  }

  const GameState& State() { return form.game().State(); }
  PictureBox& Pic(int16_t index) { return form.Pic(index); }

  std::vector<std::string> sounds;
  Form1 form;

 private:
  // Equal pictures give equal samples.
  static std::size_t Sample(const QImage& image) {
    constexpr int kStep = 8;
    std::size_t hash = qHashMulti(0, image.width(), image.height());
    for (int y = 0; y < image.height(); y += kStep) {
      for (int x = 0; x < image.width(); x += kStep) hash = qHashMulti(hash, image.pixel(x, y));
    }
    return hash;
  }
};

}  // namespace zarimbo
