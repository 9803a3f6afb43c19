#include "program/standard_streams.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace zarimbo {

// A launcher may start the game with standard error closed (2>&-). The next
// file opened would then become standard error: the file that holds back
// what Qt says while the display opens, and after it the connection to the
// X server, which the restore would overwrite. The window would never open.
// Opened in order, /dev/null takes the lowest descriptor free, which is the
// closed one. Windows reuses no descriptor this way.
void KeepStandardStreamsOpen() {
#ifdef Q_OS_UNIX
  for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
    if (fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) open("/dev/null", O_RDWR);
  }
#endif
}

}  // namespace zarimbo
