#pragma once

#include <cstdint>

#include "game/game_state.h"
#include "game/press_result.h"
#include "game/random_source.h"
#include "game/table.h"

namespace zarimbo {

// The rules of the one game in progress. They keep the whole game state,
// where every picture was put included, decide from it alone, and tell the
// table what to show.
class Game {
 public:
  Game(Table& table, RandomSource& random);

  // Starts a fresh game from any state: counters reset, the pyramid pictures
  // back at home, shown and enabled, the stock place empty, the deck shuffled.
  // The new cards are not shown yet.
  void NewDeal();
  // Shows the card at each pyramid position, 1..28, in its slot's picture.
  void ShowPyramid();

  // A press on card place Index, 0..28: select, pair and remove.
  PressResult Pic_Click(int16_t Index);
  // A press on the deck: turns the stock on and drops any selection.
  PressResult NewCard_Click();
  // Lets go of the card chosen towards a pair, if any.
  PressResult DropChoice();

  // Whether a game has been dealt since the window was created.
  bool Dealt() const { return state_.DeckCount != 0; }

  // The state as the rules left it.
  const GameState& State() const { return state_; }

  // Replaces the state, for setting up a known position, and shows it:
  // every pyramid picture at its place, shown unless removed, and the stock
  // place's card. The pyramid's faces are ShowPyramid's to show.
  void SetState(const GameState& state);

 private:
  PressResult Before(CardNumber pressed) const;
  PressResult After(PressResult result, PressOutcome outcome) const;
  PressOutcome Play(int16_t index);
  // The pyramid slots still on the table whose cards may be played.
  std::vector<int16_t> FreeSlots() const;
  std::vector<CardNumber> FreedSince(const std::vector<int16_t>& freeBefore) const;
  CardNumber CardAt(int16_t index) const;
  CardNumber StockCard() const;
  bool TakesClick(int16_t index) const;
  void Select(int16_t index);
  void RemoveKing(int16_t index);
  // Whether the two cards chosen made 13 and were removed.
  bool TryPair();
  void PlaceCard(int16_t slot);
  void RemovePyramidCard(int16_t slot);
  void RemoveStockCard(int16_t p);
  void ShowStockCard();
  void ClearStockCard();
  void TurnStock();
  void TurnSmallStock();

  Table& table_;
  RandomSource& random_;
  GameState state_;
};

}  // namespace zarimbo
