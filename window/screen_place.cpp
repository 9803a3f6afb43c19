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

// The available area of the screen that holds the point, or of the primary
// screen when none does.
QRect AvailableAreaAround(const QPoint& point) {
  QScreen* screen = QGuiApplication::screenAt(point);
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen == nullptr ? QRect() : screen->availableGeometry();
}

// Moves the window, by the part inside its frame, so that its frame lies
// whole on the area. The part inside keeps the gravity the window asked for
// at first, so the window manager takes the move as meant.
void FitWindow(QWidget& window, const QRect& area) {
  const QRect frame = window.frameGeometry();
  const QRect fitted = FitInto(frame, area);
  if (fitted != frame) window.setGeometry(window.geometry().translated(fitted.topLeft() - frame.topLeft()));
}

// Fits the window once more when it first appears, framed: the window
// manager has then put its frame around it.
class FitOnceFramed : public QObject {
  Q_OBJECT

 public:
  FitOnceFramed(QWidget& window, const QRect& area) : QObject(&window), window_(window), area_(area) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* handle = qobject_cast<QWindow*>(watched);
    if (event->type() == QEvent::Expose && handle != nullptr && handle->isExposed()) {
      handle->removeEventFilter(this);
      FitWindow(window_, area_);
      deleteLater();
    }
    return false;
  }

 private:
  QWidget& window_;
  const QRect area_;
};

}  // namespace

// A frame too large for the area keeps its title bar within reach.
QRect FitInto(const QRect& frame, const QRect& area) {
  QRect fitted = frame;
  fitted.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
  fitted.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
  return fitted;
}

// The frame is known only once the window manager has framed the window,
// hence the second fit when it first appears.
void OpenWhereItFits(QWidget& window, const QRect& wanted) {
  const QRect area = AvailableAreaAround(wanted.topLeft());
  window.setGeometry(area.isEmpty() ? wanted : FitInto(wanted, area));
  if (OnWayland() || area.isEmpty()) return;
  window.winId();
  window.windowHandle()->installEventFilter(new FitOnceFramed(window, area));
}

}  // namespace zarimbo

#include "screen_place.moc"
