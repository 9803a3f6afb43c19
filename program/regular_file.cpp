#include "program/regular_file.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <QFileInfo>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace zarimbo {
namespace {

QString NotARegularFile() { return QCoreApplication::translate("RegularFile", "not a regular file"); }

}  // namespace

#ifdef Q_OS_WIN
// Windows has no pipes or devices that a file name opens, so a check of the
// name is enough.
RegularFile::RegularFile(const std::filesystem::path& path) : file_(path) {
  if (!file_.open(QIODevice::ReadOnly)) {
    error_ = file_.errorString();
  } else if (!QFileInfo(path).isFile()) {
    error_ = NotARegularFile();
  }
}
#else
// Opening a pipe without O_NONBLOCK waits for a writer, and a terminal would
// become the program's own; QFile then owns the handle and closes it.
RegularFile::RegularFile(const std::filesystem::path& path) {
  const int handle = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (handle < 0) {
    error_ = qt_error_string(errno);
    return;
  }
  struct stat status {};
  if (fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
    error_ = NotARegularFile();
    close(handle);
    return;
  }
  file_.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}
#endif

}  // namespace zarimbo
