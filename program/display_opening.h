#pragma once

#include <filesystem>
#include <memory>

#include "program/application.h"

namespace zarimbo {

// Starts the game's application, which connects to the window system. What
// Qt says meanwhile is held back: when a display opens it is dropped, so a
// normal start writes nothing, also when Qt fell back from one platform to
// another. When none opens, the program ends with one line naming each
// platform that could have served and why it did not, and status 1, in the
// player's language from the catalogues of the program's folder.
std::unique_ptr<Application> OpenDisplay(int& argc, char** argv, const std::filesystem::path& programFolder);

}  // namespace zarimbo
