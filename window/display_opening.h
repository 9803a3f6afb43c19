#pragma once

#include <memory>

#include "application.h"

namespace zarimbo {

// Starts the game's application, which connects to the window system. What
// Qt and the platform libraries say meanwhile is held back: when a display
// opens it is dropped, so a normal start writes nothing, also when Qt fell
// back from one platform to another. When none opens, the program ends with
// one line naming each platform tried and why it failed, and status 1,
// instead of Qt's abort and its screenful of advice.
std::unique_ptr<Application> OpenDisplay(int& argc, char** argv);

}  // namespace zarimbo
