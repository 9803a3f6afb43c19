#include "program/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <system_error>

namespace zarimbo {

// Qt turns the kernel's bytes into text and back, which loses a name that is
// not UTF-8: the folder would come out empty.
std::filesystem::path ProgramFolder() {
#ifdef Q_OS_LINUX
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return program.parent_path();
#endif
  return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdU16String();
}

QString ShownPath(const std::filesystem::path& path) {
#ifdef Q_OS_WIN
  return QString::fromStdWString(path.native());
#else
  return QFile::decodeName(path.native().c_str());
#endif
}

}  // namespace zarimbo
