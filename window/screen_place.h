#pragma once

#include <QRect>

class QWidget;

namespace zarimbo {

// A window's frame moved just enough to lie whole on an area: up and left
// where it runs over the bottom or right edge, down and right where it runs
// over the top or left edge. A frame larger than the area keeps its top-left
// corner on it.
QRect FitInto(const QRect& frame, const QRect& area);

// Moves a top-level window just enough for its frame, as far as it is known,
// to lie whole on the area, as FitInto moves it.
void FitWindow(QWidget& window, const QRect& area);

// Opens a top-level window with the part inside its frame at `wanted`
// whenever the whole window, frame and all, fits on the free area (see
// FreeArea) of the screen that holds the top-left corner of `wanted`;
// otherwise where it fits whole: on that screen or, when no screen holds the
// corner, on the primary one. The window is placed by the part inside its
// frame first, and again, if need be, when it first appears (with the size
// it opened with, should the window manager have cut it short) and whenever
// the window manager gives its frame a new size. On Wayland the
// compositor places windows and nothing is moved. Call before the window is
// shown.
void OpenWhereItFits(QWidget& window, const QRect& wanted);

}  // namespace zarimbo
