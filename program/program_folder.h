#pragma once

#include <filesystem>

namespace zarimbo {

// The folder that holds the running program, links resolved, as the platform
// names it and without a separator at its end. The card faces and the sound
// are read from it. The system itself names it: on Linux byte for byte, so a
// folder whose name is not valid UTF-8 is found whatever the locale, and on
// Windows in UTF-16, whatever the code page. It needs no application
// object. Where the system cannot say, it is empty, and the files are looked
// for in the working folder.
std::filesystem::path ProgramFolder();

}  // namespace zarimbo
