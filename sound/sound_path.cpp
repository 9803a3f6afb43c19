#include <QFile>
#include <QString>

#include "sound/sound_module.h"

namespace zarimbo::SoundModule {

// The "/" before the name is written as such on every platform. The path is
// in the 8-bit form each platform's sound call takes: the ANSI code page on
// Windows, and elsewhere the folder's own bytes, whatever they are.
std::string SoundPath(const std::filesystem::path& programFolder, const std::string& name) {
#ifdef Q_OS_WIN
  const QString path = QString::fromStdWString(programFolder.native()) + '/' + QString::fromStdString(name) + ".wav";
  return QFile::encodeName(path).toStdString();
#else
  return programFolder.native() + '/' + name + ".wav";
#endif
}

}  // namespace zarimbo::SoundModule
