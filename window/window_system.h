#pragma once

#include <QGuiApplication>

namespace zarimbo {

// Whether the game runs as a native Wayland client.
inline bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace zarimbo
