#include "window/screen_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>

#include "window/window_system.h"

namespace zarimbo {
namespace {

// The free area of the screen that holds the point, or of the primary
// screen when none does.
QRect AvailableAreaAround(const QPoint& point) {
  QScreen* screen = QGuiApplication::screenAt(point);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen == nullptr ? QRect() : FreeArea(*screen);
}

// The window moved just enough for its frame, as far as it is known, to lie
// whole on the area, and given the size asked for.
void PlaceWhole(QWidget& window, const QSize& size, const QRect& area) {
  // The frame around the place last asked for: Qt's window follows a move
  // only once the window manager has made it.
  const QRect place(window.geometry().topLeft(), size);
  const QRect frame = place.marginsAdded(window.windowHandle()->frameMargins());
  const QRect fitted = FitInto(frame, area);
  if (fitted != frame || place != window.geometry()) {
    window.setGeometry(place.translated(fitted.topLeft() - frame.topLeft()));
  }
}

// Fits the window once more when it first appears, framed, and again
// whenever the window manager gives its frame a new size: some tell the size
// only after the window has appeared, or change it then. Some cut the window
// short as they frame it, though it fits; it gets its size back, as far as
// the area has room for it, as it first appears, before the player can have
// changed it. A window the player has maximised or minimised is left as it
// is.
class FitWhenFramed : public QObject {
  Q_OBJECT

 public:
  FitWhenFramed(QWidget& window, const QRect& area)
      : QObject(&window), window_(window), area_(area), opened_(window.size()) {
    QWindow& handle = *window.windowHandle();
    handle.installEventFilter(this);
    WhenFrameChanges(handle, [this] { Fit(window_.size()); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* handle = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && handle != nullptr && handle->isExposed()) {
      handle->removeEventFilter(this);
      Fit(SizeToRestore());
    }
    return false;
  }

 private:
  // The size the window opened with, as far as its frame fits on the area,
  // and never smaller than the window is.
  QSize SizeToRestore() const {
    const QSize room = area_.size().shrunkBy(window_.windowHandle()->frameMargins());
    return opened_.boundedTo(room).expandedTo(window_.size());
  }

  // Places the window whole on the area at the size given.
  void Fit(const QSize& size) {
    if (!(window_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
      PlaceWhole(window_, size, area_);
    }
  }

  QWidget& window_;
  const QRect area_;
  const QSize opened_;
};

}  // namespace

// Moved by the part inside its frame, the window keeps the gravity it asked
// for at first, so the window manager takes the move as meant.
void FitWindow(QWidget& window, const QRect& area) { PlaceWhole(window, window.size(), area); }

// A frame too large for the area keeps its title bar within reach.
QRect FitInto(const QRect& frame, const QRect& area) {
  QRect fitted = frame;
  fitted.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
  fitted.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
  return fitted;
}

// The frame is known only once the window manager has framed the window,
// hence the later fits.
void OpenWhereItFits(QWidget& window, const QRect& wanted) {
  const QRect area = AvailableAreaAround(wanted.topLeft());
  window.setGeometry(area.isEmpty() ? wanted : FitInto(wanted, area));
  if (OnWayland() || area.isEmpty()) return;
  window.winId();
  new FitWhenFramed(window, area);
}

}  // namespace zarimbo

#include "screen_place.moc"
