#pragma once

#include <QString>

namespace zarimbo {

// The folder that holds the running program, links resolved, as the platform
// writes it (backslashes on Windows) and without a separator at its end. The
// card faces and the sound are read from it. Needs the application object:
// before it exists Qt warns and the folder is empty.
QString ProgramFolder();

}  // namespace zarimbo
