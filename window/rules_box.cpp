#include "window/rules_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

#include "window/own_title_bar.h"
#include "window/rules_text.h"
#include "window/screen_place.h"
#include "window/window_system.h"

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
  // On Wayland only the table's window hears that it was minimised.
  if (OnWayland() && table_.windowHandle() != nullptr) {
    connect(table_.windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
      if (state == Qt::WindowMinimized && isVisible()) ShowAnewOverTable();
    });
  }
}

int RulesBox::exec() {
  int result = 0;
  do {
    showAnew_ = false;
    result = QMessageBox::exec();
  } while (showAnew_);
  return result;
}

// The frame the window manager draws may be known only after the box shows,
// and the box must keep to the screen with it.
void RulesBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  if (!watchingFrame_) {
    WhenFrameChanges(*windowHandle(), [this] {
      if (isVisible()) KeepLinesWhole();
    });
  }
  watchingFrame_ = true;
  KeepLinesWhole();
}

// On an X server with no window manager, nothing else gives the table the
// keyboard back once the box has gone.
void RulesBox::hideEvent(QHideEvent* event) {
  QMessageBox::hideEvent(event);
  if (!event->spontaneous() && OnX11()) table_.activateWindow();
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
  const QRect free = FreeArea(*screen());
  const QMargins margins = windowHandle() == nullptr ? QMargins() : windowHandle()->frameMargins();
  const QSize frame(margins.left() + margins.right(), margins.top() + margins.bottom());
  if (scrolledWidth_ > 0) {
    // Qt sizes the box by its layout, which no longer holds the text.
    label->setWordWrap(true);
    setFixedSize(scrolledWidth_, free.height() - frame.height());
    FitWindow(*this, free);
  } else if (!SizeToLinesWhole(*label, free, frame)) {
    WrapLines(*label, free, frame);
  }
  // The label asked for a new layout, which would size the box again.
  QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

bool RulesBox::SizeToLinesWhole(QLabel& label, const QRect& free, QSize frame) {
  label.setWordWrap(false);
  layout()->activate();
  const QSize whole = layout()->totalMinimumSize();
  const QSize framed = whole + frame;
  if (framed.width() > free.width() || framed.height() > free.height()) return false;
  if (whole != size()) {
    // Where Qt put the box, over the middle of the table, it stays.
    QRect place(QPoint(), whole);
    place.moveCenter(geometry().center());
    setFixedSize(whole);
    move(FitInto(place, free).topLeft());
  }
  return true;
}

// The box as Qt sized it for wrapped lines, laid out anew for them.
void RulesBox::WrapLines(QLabel& label, const QRect& free, QSize frame) {
  label.setWordWrap(true);
  layout()->activate();
  if (height() + frame.height() > free.height()) ScrollText(label, {width(), free.height() - frame.height()});
  FitWindow(*this, free);
}

// The text moves from the box's layout into a scroll area in its place,
// which takes what height the box leaves it.
void RulesBox::ScrollText(QLabel& label, QSize size) {
  auto* grid = qobject_cast<QGridLayout*>(layout());
  if (grid == nullptr) return;
  int row = 0, column = 0, rows = 0, columns = 0;
  grid->getItemPosition(grid->indexOf(&label), &row, &column, &rows, &columns);
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidgetResizable(true);
  grid->addWidget(scroll, row, column, rows, columns);
  scroll->setWidget(&label);
  scrolledWidth_ = size.width();
  setFixedSize(size);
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

// A Wayland compositor minimises a window without a word to the program,
// which cannot bring it back: only a window shown anew appears again. Some
// compositors hide the box along with the table, and a box out of sight
// can be neither seen nor closed, so the box is shown anew over the table.
void RulesBox::ShowAnewOverTable() {
  QTimer::singleShot(0, this, [this] {
    table_.hide();
    table_.show();
    showAnew_ = true;
    hide();
  });
}

}  // namespace zarimbo
