#pragma once

#include <QString>

namespace zarimbo {

// The folder that holds the running program, links resolved, without a
// separator at its end.
QString ProgramFolder();

}  // namespace zarimbo
