#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/card.h"
#include "game/picture_control.h"
#include "game/pyramid.h"
#include "game/table.h"
#include "window/table_layout.h"

namespace zarimbo {

// A picture of the table kept in memory: its place reads back exactly the
// floats written, as the window's pictures do, and it records the card it
// shows.
class MemoryPicture final : public PictureControl {
 public:
  float Left() const override { return left_; }
  float Top() const override { return top_; }
  void SetLeft(float twips) override { left_ = twips; }
  void SetTop(float twips) override { top_ = twips; }
  void Move(float left, float top) override {
    left_ = left;
    top_ = top;
  }
  bool Visible() const override { return visible_; }
  void SetVisible(bool visible) override { visible_ = visible; }
  bool Enabled() const override { return enabled_; }
  void SetEnabled(bool enabled) override { enabled_ = enabled; }
  bool HasPicture() const override { return shown_ != 0; }

  // The card whose face the place shows, 0 for none.
  CardNumber Shown() const { return shown_; }

 private:
  friend class MemoryTable;

  float left_ = 0;
  float top_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  CardNumber shown_ = 0;
};

// The table as the rules reach it, in memory: the card places and the marker
// where the window puts them as it opens, the label's count as last shown
// and the cues as played. The rules' tests run on it without a
// window, a card file or a sound.
class MemoryTable final : public Table {
 public:
  MemoryTable() {
    for (int16_t slot = 0; slot < kPyramidCards; ++slot) PlaceCard(*this, slot);
    Pic(kStockPlace).Move(kStockPlaceLeft, kStockPlaceTop);
    picture1_.Move(kMarkerLeft, kMarkerTop);
  }

  MemoryPicture& Pic(int16_t index) override { return pic_.at(static_cast<std::size_t>(index)); }
  const MemoryPicture& Pic(int16_t index) const override { return pic_.at(static_cast<std::size_t>(index)); }
  const MemoryPicture& Picture1() const override { return picture1_; }
  void ShowCardsLeft(int16_t count) override { cardsLeft = count; }

  // A card without a face ends the window's program; here it fails the test.
  void ShowCard(int16_t index, CardNumber cardNumber) override {
    if (cardNumber < 1 || cardNumber > kCardsInPack) {
      throw std::out_of_range("card " + std::to_string(cardNumber) + " has no face");
    }
    Pic(index).shown_ = cardNumber;
  }
  void ClearCard(int16_t index) override { Pic(index).shown_ = 0; }

  void PlayWave(const std::string& name) override {
    sounds.push_back(name);
    if (atCue) atCue();
  }

  // The count the rules last showed on the label; none until they do.
  std::optional<int16_t> cardsLeft;
  // The cues in the order played.
  std::vector<std::string> sounds;
  // Runs at each cue, to look at the table as the sound starts.
  std::function<void()> atCue;

 private:
  std::array<MemoryPicture, kCardPlaces> pic_;
  MemoryPicture picture1_;
};

}  // namespace zarimbo
