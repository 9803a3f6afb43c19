#pragma once

#include <optional>

namespace zarimbo {

// Reads the command line as desktop programs do: --help and --version print
// and end the program with status 0, without a display; an option the game
// does not know prints one line and the usage and ends it with status 2. Qt's
// own options (-platform, -display, ...) pass on to Qt. Gives the exit status
// when the program is to end here, nothing when the game is to open.
std::optional<int> HandleCommandLine(int argc, char** argv);

}  // namespace zarimbo
