#include "regular_file/regular_file.h"

#include <fcntl.h>

#include <QCoreApplication>
#include <cerrno>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

// A pipe, a device or a folder put where the card faces or the sound lie
// would keep a reader waiting for ever, or give bytes without end. Checked by
// the handle the file was opened by, it leaves no moment in which another
// file could be put in its place.

namespace zarimbo {
namespace {

QString NotARegularFile() { return RegularFile::tr("not a regular file"); }

}  // namespace

#ifdef Q_OS_WIN
// A name may open a pipe, a device or, with backup semantics, a folder: the
// handle says which it opened. QFile then owns the C runtime's descriptor of
// it, and closing that closes the handle.
RegularFile::RegularFile(const std::filesystem::path& path) {
  const HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    error_ = qt_error_string(static_cast<int>(GetLastError()));
    return;
  }
  BY_HANDLE_FILE_INFORMATION information{};
  if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &information) ||
      (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    error_ = NotARegularFile();
    CloseHandle(handle);
    return;
  }
  const int descriptor = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
  if (descriptor < 0) {
    error_ = qt_error_string(errno);
    CloseHandle(handle);
    return;
  }
  file_.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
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
