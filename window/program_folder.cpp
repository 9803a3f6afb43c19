#include "program_folder.h"

#include <QCoreApplication>

namespace zarimbo {

QString ProgramFolder() { return QCoreApplication::applicationDirPath(); }

}  // namespace zarimbo
