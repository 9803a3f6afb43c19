#pragma once

class QDialog;

namespace zarimbo {

// Gives a box a title bar of the program's own where the platform's would
// offer more than a close button: on Wayland, where Qt draws every window's
// title bar itself, the box goes without Qt's frame and shows its title and
// a close button at its top; dragging the title moves it. Elsewhere the
// window manager draws the frame the box asks for, and nothing changes.
// Call before the box is shown.
void UseOwnTitleBarWhereNeeded(QDialog& box);

}  // namespace zarimbo
