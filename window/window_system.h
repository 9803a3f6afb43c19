#pragma once

#include <QGuiApplication>

namespace zarimbo {

// Whether the game runs as a native Wayland client, where Qt draws the
// windows' title bars itself and its Wayland plugin has ways of its own.
inline bool OnWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

}  // namespace zarimbo
