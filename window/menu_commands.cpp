// The three menu commands of the table window.
#include <QMessageBox>

#include "form1.h"
#include "game/pyramid.h"
#include "rules_text.h"

namespace zarimbo {

void Form1::mnuGame_Click() {
  game_.NewDeal();
  ShowPyramid(*this, game_.State());
  newCard_->SetEnabled(true);
}

void Form1::mnuRules_Click() {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Zarimbo Rules"), RulesText(), QMessageBox::Ok, this);
  box.exec();
}

void Form1::mnuExit_Click() { close(); }

}  // namespace zarimbo
