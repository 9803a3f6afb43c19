#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/place_click.h"
#include "game/random_source.h"
#include "game/table.h"

namespace zarimbo {

// The rules of the one game in progress. They keep the game state and work on
// the table's pictures, label and sound through Table.
class Game {
 public:
  Game(Table& table, RandomSource& random);

  // Starts a fresh game from any state: counters reset, the pyramid pictures
  // back at home, shown and enabled, the stock place empty, the deck shuffled.
  // The new cards are not shown yet.
  void NewDeal();

  // A click on card place Index, 0..28: select, pair and remove. Says what
  // the click came to.
  PlaceClick Pic_Click(int16_t Index);

  // A click on the deck: turns the stock on and drops any selection.
  void NewCard_Click();

  // Whether a game has been dealt since the window was created.
  bool Dealt() const { return state_.DeckCount != 0; }

  // The state as the rules left it.
  const GameState& State() const { return state_; }

  // Replaces the state, for setting up a known position.
  void SetState(const GameState& state) { state_ = state; }

 private:
  bool TakesClick(int16_t index) const;
  void Select(int16_t index);
  void RemoveKing(int16_t index);
  // Whether the two cards chosen made 13 and were removed.
  bool TryPair();
  void RemovePyramidCard(int16_t slot);
  void RemoveStockCard(int16_t p);
  void ShowStockCard();
  void TurnStock();
  void TurnSmallStock();
  void WriteLabel();

  Table& table_;
  RandomSource& random_;
  GameState state_;
};

}  // namespace zarimbo
