// The three menu commands of the table window.
#include <QMessageBox>
#include <QPushButton>

#include "game/pyramid.h"
#include "program/version.h"
#include "window/form1.h"
#include "window/own_title_bar.h"
#include "window/rules_text.h"

namespace zarimbo {

void Form1::mnuGame_Click() {
  game_.NewDeal();
  ShowPyramid(*this, game_.State());
  newCard_->SetEnabled(true);
}

// A message over the table, not a window of its own: it keeps its size and
// can be closed but not minimised or maximised. A box hidden by minimising
// would leave the table blocked behind it. The window manager draws the
// title bar by these flags on X11 and Windows; on Wayland the box brings a
// title bar of its own.
void Form1::mnuRules_Click() {
  constexpr Qt::WindowFlags kMessageFrame = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                            Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
  //: The rules box's title; %1 is the program's name.
  const QString title = tr("%1 Rules").arg(QString::fromLatin1(kProgramName));
  QMessageBox box(QMessageBox::NoIcon, title, RulesText(), QMessageBox::Ok, this, kMessageFrame);
  // Some styles give dialog buttons an icon; the box shows none at all.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  UseOwnTitleBarWhereNeeded(box);
  box.exec();
}

void Form1::mnuExit_Click() { close(); }

}  // namespace zarimbo
