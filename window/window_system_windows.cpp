#include <QScreen>

#include "window/window_system.h"

namespace zarimbo {

// Windows leaves its task bar out of the available area itself.
QRect FreeArea(const QScreen& screen) { return screen.availableGeometry(); }

// Windows frames a window as it makes it.
void WhenFrameChanges(QWindow&, std::function<void()>) {}

}  // namespace zarimbo
