#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>

#include "sound/sound_module.h"

namespace zarimbo::SoundModule {

// The folder is given as the platform writes it (backslashes on Windows), and
// the "/" before the name always. Before a QCoreApplication exists Qt warns and
// reports no folder, so the path becomes "/card.wav", normally absent and
// silent; the game always makes its application first. QFile::encodeName gives
// the 8-bit form each platform's sound call takes: UTF-8 here, the ANSI code
// page on Windows.
std::string SoundPath(const std::string& name) {
  const QString folder = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
  const QString path = folder + '/' + QString::fromStdString(name) + ".wav";
  return QFile::encodeName(path).toStdString();
}

}  // namespace zarimbo::SoundModule
