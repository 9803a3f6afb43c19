#include "sound/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace zarimbo {

// Kept with the sound, which needs nothing of the window; the window reads
// its card faces from the same folder through this one function.
QString ProgramFolder() { return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()); }

}  // namespace zarimbo
