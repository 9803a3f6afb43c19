#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/card.h"
#include "game/picture_control.h"
#include "game/pyramid.h"
#include "game/table.h"

namespace zarimbo {

// A picture of the table in memory, which writes down what the rules last
// told it; the rules themselves never read it.
class MemoryPicture final : public PictureControl {
 public:
  void SetLeft(float twips) override { place.left = twips; }
  void SetTop(float twips) override { place.top = twips; }
  void Move(float left, float top) override { place = {left, top}; }
  void SetVisible(bool shown) override { visible = shown; }
  void SetEnabled(bool takesClicks) override { enabled = takesClicks; }

  Place place{};
  bool visible = true;
  bool enabled = true;
  // The card whose face the place shows, 0 for none.
  CardNumber shown = 0;
};

// The table as the rules tell it, in memory: the card places, the faces and
// the cues as played. The rules' tests run on it without a window, a card
// file or a sound.
class MemoryTable final : public Table {
 public:
  MemoryPicture& Pic(int16_t index) override { return pic_.at(index); }
  const MemoryPicture& Pic(int16_t index) const { return pic_.at(index); }

  // A card without a face ends the window's program; here it fails the test.
  void ShowCard(int16_t index, CardNumber cardNumber) override {
    if (cardNumber < 1 || cardNumber > kCardsInPack) {
      throw std::out_of_range("card " + std::to_string(cardNumber) + " has no face");
    }
    Pic(index).shown = cardNumber;
  }
  void ClearCard(int16_t index) override { Pic(index).shown = 0; }

  void PlayWave(const std::string& name) override {
    sounds.push_back(name);
    if (atCue) atCue();
  }

  // The cues in the order played.
  std::vector<std::string> sounds;
  // Runs at each cue, to look at the table as the sound starts.
  std::function<void()> atCue;

 private:
  std::array<MemoryPicture, kCardPlaces> pic_;
};

}  // namespace zarimbo
