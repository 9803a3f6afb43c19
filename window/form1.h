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
class KeyboardPlay;

// The table window: a green card table with the pyramid, the stock place, the
// deck, the discard marker and the count label, and the menus. It routes the
// clicks to the rules, shows what the rules tell it, and tells the player
// what each press did. Its controls are named as the rules name them (Pic0
// to Pic28, NewCard, Picture1, lblLeft, Line1, mnuGame, mnuExit, mnuRules,
// and Table for the table itself). The rules reach it through Table.
class Form1 : public QMainWindow, public Table {
  Q_OBJECT

 public:
  using SoundCue = std::function<void(const std::string&)>;

  // The window as it opens, nothing dealt; playWave starts the sound cues,
  // and the card faces are read from the program's folder.
  Form1(SoundCue playWave, std::filesystem::path programFolder);

  // The rules of the game in progress.
  Game& game() { return game_; }

  // Click on card place Index.
  void Pic_Click(int16_t Index);
  // Click on the deck.
  void NewCard_Click();
  // The drop key on the table: lets go of the card chosen.
  void DropChoice();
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
  PictureBox& Pic(int16_t index) override;
  // Reads the card's face from its file, afresh at every showing; a file
  // that cannot be read throws FaceError, which ends the program.
  void ShowCard(int16_t index, CardNumber cardNumber) override;
  void ClearCard(int16_t index) override;
  void PlayWave(const std::string& name) override { playWave_(name); }

  // What is said of the place with the focus, if any, sentence by sentence.
  QStringList FocusedPlace() const;
  // Shows on the count label how many pyramid cards are left.
  void ShowCardsLeft(int16_t cardsLeft);
  // What a player who cannot see the table is told: how to start, and how
  // each card place stands, which a screen reader reads with its name.
  QString HowToStart() const;
  void DescribePlaces();

  SoundCue playWave_;
  const std::filesystem::path programFolder_;
  ClockedRandom random_;
  Game game_;
  QWidget* table_ = nullptr;
  std::array<PictureBox*, kCardPlaces> pic_{};
  PictureBox* newCard_ = nullptr;
  QLabel* lblLeft_ = nullptr;
  QAction* mnuGame_ = nullptr;
  // Tells a screen reader the result of each move.
  Announcer* announcer_ = nullptr;
  KeyboardPlay* keyboard_ = nullptr;
};

}  // namespace zarimbo
