// The three menu commands of the table window.
#include "game/pyramid.h"
#include "window/announcer.h"
#include "window/form1.h"
#include "window/rules_box.h"
#include "window/spoken_play.h"

namespace zarimbo {

void Form1::mnuGame_Click() {
  game_.NewDeal();
  ShowPyramid(*this, game_.State());
  newCard_->SetEnabled(true);
  DescribePlaces();
  announcer_->Say(SayNewGame());
}

void Form1::mnuRules_Click() {
  RulesBox box(*this);
  box.exec();
}

void Form1::mnuExit_Click() { close(); }

}  // namespace zarimbo
