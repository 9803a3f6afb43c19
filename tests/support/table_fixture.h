#pragma once

#include <string>
#include <vector>

#include "form_parts.h"
#include "game/game_state.h"
#include "known_deck.h"
#include "program/program_folder.h"
#include "window/form1.h"

namespace zarimbo {

// A real table window, never shown, whose sound cues are written down
// instead of played.
class TableFixture {
 public:
  TableFixture() : form([this](const std::string& name) { sounds.push_back(name); }, ProgramFolder()) {}

  // Deals through New Game, then puts the given deck in place of the drawn
  // one and shows its pyramid; the game starts with no cue played.
  void Deal(const DeckArray& deck) {
    form.mnuGame_Click();
    PutInDeck(form.game(), deck);
    sounds.clear();
  }

  // The card whose face a place shows, or 0 for none.
  static int16_t Shown(const PictureBox& place) { return place.Card(); }

  const GameState& State() { return form.game().State(); }
  PictureBox& Pic(int16_t index) { return zarimbo::Pic(form, index); }

  std::vector<std::string> sounds;
  Form1 form;
};

}  // namespace zarimbo
