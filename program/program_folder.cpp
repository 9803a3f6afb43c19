#include "program/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace zarimbo {

QString ProgramFolder() { return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()); }

}  // namespace zarimbo
