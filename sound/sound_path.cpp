#include <QFile>
#include <QString>

#include "program/program_folder.h"
#include "sound/sound_module.h"

namespace zarimbo::SoundModule {

// The "/" before the name is written as such on every platform. Before a
// QCoreApplication exists the folder is empty, so the path becomes
// "/card.wav", normally absent and silent; the game always makes its
// application first. QFile::encodeName gives the 8-bit form each platform's
// sound call takes: UTF-8 here, the ANSI code page on Windows.
std::string SoundPath(const std::string& name) {
  const QString path = ProgramFolder() + '/' + QString::fromStdString(name) + ".wav";
  return QFile::encodeName(path).toStdString();
}

}  // namespace zarimbo::SoundModule
