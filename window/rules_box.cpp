#include "window/rules_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "window/own_title_bar.h"
#include "window/rules_text.h"
#include "window/screen_place.h"

namespace zarimbo {
namespace {

// A message over the table, not a window of its own. The window manager
// draws the title bar by these flags on X11 and Windows; on Wayland the box
// brings a title bar of its own.
constexpr Qt::WindowFlags kMessageFrame = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace

QString RulesBox::Title() {
  //: The rules box's title; %1 is the program's name.
  return tr("%1 Rules").arg(QCoreApplication::applicationName());
}

RulesBox::RulesBox(QWidget& table)
    : QMessageBox(QMessageBox::NoIcon, Title(), RulesText(), QMessageBox::Ok, &table, kMessageFrame), table_(table) {
  // Some styles give dialog buttons an icon; the box shows none at all.
  button(QMessageBox::Ok)->setIcon(QIcon());
  UseOwnTitleBarWhereNeeded(*this);
  table_.installEventFilter(this);
}

void RulesBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  KeepLinesWhole();
}

// Qt's message box sizes itself afresh whenever its layout asks; the lines
// are kept whole after each time.
bool RulesBox::event(QEvent* event) {
  const bool handled = QMessageBox::event(event);
  if (event->type() == QEvent::LayoutRequest && isVisible()) KeepLinesWhole();
  if (event->type() == QEvent::WindowStateChange) BringBackIfMinimised(*this);
  return handled;
}

bool RulesBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &table_ && isVisible() && event->type() == QEvent::WindowStateChange) BringBackIfMinimised(table_);
  return QMessageBox::eventFilter(watched, event);
}

// Qt's message box would wrap any line longer than half the screen's width.
void RulesBox::KeepLinesWhole() {
  auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (label == nullptr || screen() == nullptr) return;
  label->setWordWrap(false);
  layout()->activate();
  const QSize whole = layout()->totalMinimumSize();
  const QSize framed = whole + frameGeometry().size() - size();
  const QSize room = screen()->availableGeometry().size();
  if (whole == size()) {
    // Sized already.
  } else if (framed.width() <= room.width() && framed.height() <= room.height()) {
    // Where Qt put the box, over the middle of the table, it stays.
    QRect place(QPoint(), whole);
    place.moveCenter(geometry().center());
    setFixedSize(whole);
    move(FitInto(place, screen()->availableGeometry()).topLeft());
  } else {
    // Too large for the screen: the box as Qt sized it, lines wrapped.
    label->setWordWrap(true);
  }
  // The label asked for a new layout, which would size the box again.
  QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

// Some window managers offer to minimise the box whatever it asks for, and
// minimise the table along with it, which would leave an empty screen and a
// game that takes no keys.
void RulesBox::BringBackIfMinimised(QWidget& window) {
  if (!window.isMinimized()) return;
  QTimer::singleShot(0, this, [this, &window] {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
  });
}

}  // namespace zarimbo
