#include <QFile>
#include <QString>

#include "program/program_folder.h"
#include "sound/sound_module.h"

namespace zarimbo::SoundModule {

// The "/" before the name is written as such on every platform. The path is
// in the 8-bit form each platform's sound call takes: the ANSI code page on
// Windows, and elsewhere the folder's own bytes, whatever they are.
std::string SoundPath(const std::string& name) {
#ifdef Q_OS_WIN
  const QString path = ShownPath(ProgramFolder()) + '/' + QString::fromStdString(name) + ".wav";
  return QFile::encodeName(path).toStdString();
#else
  return ProgramFolder().native() + '/' + name + ".wav";
#endif
}

}  // namespace zarimbo::SoundModule
