// Every test program bears the game's name, as the game gives it to Qt
// before its window opens, so that the windows under test are titled as the
// player sees them.
#include <QCoreApplication>

#include "program/version.h"

namespace {

void NameTheProgram() { QCoreApplication::setApplicationName(QString::fromLatin1(zarimbo::kProgramName)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(NameTheProgram)
