// The three menu commands of the table window.
#include <QMessageBox>
#include <QPushButton>

#include "game/pyramid.h"
#include "window/announcer.h"
#include "window/form1.h"
#include "window/own_title_bar.h"
#include "window/rules_text.h"
#include "window/spoken_play.h"

namespace zarimbo {

void Form1::mnuGame_Click() {
  game_.NewDeal();
  ShowPyramid(*this, game_.State());
  newCard_->SetEnabled(true);
  DescribePlaces();
  announcer_->Say(SayNewGame());
}

// A message over the table, not a window of its own: it keeps its size and
// can be closed but not minimised or maximised. A box hidden by minimising
// would leave the table blocked behind it. The window manager draws the
// title bar by these flags on X11 and Windows; on Wayland the box brings a
// title bar of its own.
void Form1::mnuRules_Click() {
  constexpr Qt::WindowFlags kMessageFrame = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  QMessageBox box(QMessageBox::NoIcon, tr("Zarimbo Rules"), RulesText(), QMessageBox::Ok, this, kMessageFrame);
  // Some styles give dialog buttons an icon; the box shows none at all.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  UseOwnTitleBarWhereNeeded(box);
  box.exec();
}

void Form1::mnuExit_Click() { close(); }

}  // namespace zarimbo
