#pragma once

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "game/game.h"
#include "game/random_source.h"
#include "game/table.h"
#include "window/picture_box.h"

class QAction;
class QLabel;

namespace zarimbo {

class Announcer;

// The table window: a green card table with the pyramid, the stock place, the
// deck, the discard marker and the count label, and the menus. It routes the
// clicks to the rules and gives the rules its controls.
class Form1 : public QMainWindow, public Table {
  Q_OBJECT

 public:
  using SoundCue = std::function<void(const std::string&)>;

  // The window as it opens, nothing dealt; playWave starts the sound cues,
  // and the card faces are read from the program's folder.
  Form1(SoundCue playWave, std::filesystem::path programFolder);

  PictureBox& Pic(int16_t index) override;
  const PictureBox& Pic(int16_t index) const override;
  const PictureBox& Picture1() const override { return *picture1_; }
  void ShowCardsLeft(int16_t cardsLeft) override;
  // Reads the card's face from its file, afresh at every showing; a file
  // that cannot be read throws FaceError, which ends the program.
  void ShowCard(int16_t index, CardNumber cardNumber) override;
  void ClearCard(int16_t index) override;
  void PlayWave(const std::string& name) override { playWave_(name); }

  // The controls that the rules do not reach, for looking at the table.
  PictureBox& NewCard() { return *newCard_; }
  QLabel& lblLeft() { return *lblLeft_; }
  QWidget& Line1() { return *line1_; }
  QWidget& TableArea() { return *table_; }
  QAction& mnuGame() { return *mnuGame_; }
  QAction& mnuExit() { return *mnuExit_; }

  // The rules of the game in progress.
  Game& game() { return game_; }

  // Click on card place Index.
  void Pic_Click(int16_t Index);
  // Click on the deck.
  void NewCard_Click();
  // File > New Game: deals and shows the pyramid.
  void mnuGame_Click();
  // Help > Rules: shows the rules in a modal box.
  void mnuRules_Click();
  // File > Exit: closes the window, which ends the program.
  void mnuExit_Click();

 private:
  void CreateTable();
  void CreateMenus();
  void PlaceOnScreen();
  // What a player who cannot see the table is told: how to start, the card
  // chosen towards a pair, and how each card place stands, which a screen
  // reader reads with its name.
  QString HowToStart() const;
  CardNumber ChosenCard() const;
  void DescribePlaces();
  // Passes the focus on from a card that left the table with it.
  void PassFocusOn();

  SoundCue playWave_;
  const std::filesystem::path programFolder_;
  ClockedRandom random_;
  Game game_;
  QWidget* table_ = nullptr;
  std::array<PictureBox*, kCardPlaces> pic_{};
  PictureBox* newCard_ = nullptr;
  PictureBox* picture1_ = nullptr;
  QLabel* lblLeft_ = nullptr;
  QWidget* line1_ = nullptr;
  QAction* mnuGame_ = nullptr;
  QAction* mnuExit_ = nullptr;
  // Tells a screen reader the result of each move.
  Announcer* announcer_ = nullptr;
};

}  // namespace zarimbo
