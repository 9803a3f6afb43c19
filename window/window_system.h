#pragma once

#include <QGuiApplication>
#include <QRect>
#include <functional>

class QScreen;
class QWindow;

namespace zarimbo {

// Whether the game runs as a native Wayland client.
inline bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

// Whether the game runs on an X server.
inline bool OnX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// The part of the screen that a window may take, free of the desktop's
// panels: the screen's available area, and on X11 no more of it than the
// window manager's work area and no part of a strip that a panel reserves.
QRect FreeArea(const QScreen& screen);

// Calls `changed` each time the window manager sets anew the size of the
// frame it draws around the window, once Qt knows the new frame, for as long
// as the window lives. Where the frame is known as the window is made, it
// never calls.
void WhenFrameChanges(QWindow& window, std::function<void()> changed);

}  // namespace zarimbo
