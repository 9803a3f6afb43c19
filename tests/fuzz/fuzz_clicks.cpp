// Any sequence of clicks and new games on a real table window keeps the game
// consistent. The input's first four bytes choose the deck, the fifth may
// cut the stock short, and each further byte is one action.
#include <QApplication>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "../support/random_play.h"
#include "faces/card_face_file.h"
#include "program/program_folder.h"
#include "window/table_layout.h"

using namespace zarimbo;

namespace {

constexpr std::size_t kHeader = 5;
// Action bytes, taken modulo kActions: a card place 0..28, the deck, or a
// new game.
constexpr int kDeckAction = kCardPlaces;
constexpr int kNewGameAction = kCardPlaces + 1;
constexpr int kActions = kCardPlaces + 2;

// The real table window, silent, except that each card's face is read from
// its file once and then shown again from memory. Reading the file at every
// showing, as the game does, is nearly all that a click costs; the reader
// has a fuzz target of its own.
class QuickForm final : public Form1 {
 public:
  QuickForm() : Form1([](const std::string&) {}, ProgramFolder()) {}

  // A card number without a face ends the run, as its missing file ends
  // the game.
  void ShowCard(int16_t index, CardNumber cardNumber) override {
    if (cardNumber < 1 || cardNumber > kCardsInPack) {
      std::fprintf(stderr, "card %d shown\n", cardNumber);
      std::abort();
    }
    static const std::array<QImage, kCardsInPack + 1> faces = [] {
      std::array<QImage, kCardsInPack + 1> all;
      for (int16_t n = 1; n <= kCardsInPack; ++n) all[n] = ReadFace(CardPicturePath(ProgramFolder(), n));
      return all;
    }();
    const QImage& face = faces[cardNumber];
    zarimbo::Pic(*this, index).SetPicture([&face](QSize) { return face; }, cardNumber);
  }
};

[[noreturn]] void Broken(std::size_t action, const QString& why) {
  std::fprintf(stderr, "invariant broken after action %zu: %s\n", action, qPrintable(why));
  std::abort();
}

// A new game as the menu deals it, then given the next deck of the
// input's generator, so that a run can be played again card for card.
void NewGame(QuickForm& form, RandomPlay& play) {
  form.mnuGame_Click();
  play.GiveDeck();
}

// A press reaches the game only through a control that takes it: a shown,
// enabled card place, or the deck once a game is dealt.
void Act(QuickForm& form, RandomPlay& play, int action) {
  if (action == kNewGameAction) {
    NewGame(form, play);
  } else {
    PlaceOf(form, action == kDeckAction ? kDeck : action).Press();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** argv) {
  // The window is never shown; Qt's arguments are not libFuzzer's.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int qtArgc = 1;
  static char* qtArgv[] = {(*argv)[0], nullptr};
  static QApplication app(qtArgc, qtArgv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < kHeader) return 0;
  uint32_t seed = 0;
  for (std::size_t i = 0; i < 4; ++i) seed |= static_cast<uint32_t>(data[i]) << (8 * i);
  QuickForm form;
  RandomPlay play(form, seed);
  NewGame(form, play);
  // An odd byte leaves 0..23 cards in the stock, which play reaches only by
  // pairing stock cards away.
  if ((data[4] & 1) != 0) play.CutStock(kPyramidCards + (data[4] >> 1) % 24);
  QString why;
  if (!play.Hold(&why)) Broken(0, why);
  for (std::size_t i = kHeader; i < size; ++i) {
    Act(form, play, data[i] % kActions);
    if (!play.Hold(&why)) Broken(i - kHeader + 1, why);
  }
  return 0;
}
