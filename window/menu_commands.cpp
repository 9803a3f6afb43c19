// The three menu commands of the table window.
#include <QMessageBox>
#include <array>

#include "card_pictures.h"
#include "form1.h"
#include "game/pyramid.h"
#include "rules_text.h"

namespace zarimbo {

void Form1::mnuGame_Click() {
  game_.NewDeal();
  // Slot p - 1 shows the card at deck position p.
  std::array<PictureBox*, kPyramidCards> places{};
  std::array<CardNumber, kPyramidCards> cards{};
  for (int16_t p = 1; p <= kPyramidCards; ++p) {
    places[p - 1] = &Pic(static_cast<int16_t>(p - 1));
    cards[p - 1] = game_.State().Deck(p);
  }
  zarimbo::ShowCards(places, cards);
  newCard_->SetEnabled(true);
}

void Form1::mnuRules_Click() {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zarimbo Rules"), RulesText(), QMessageBox::Ok, this);
  box.exec();
}

void Form1::mnuExit_Click() { close(); }

}  // namespace zarimbo
