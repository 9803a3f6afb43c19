#include "pipe_swap.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Puts the file at path in place of to, in one step, through a second name
// that the step takes away.
void PutInPlace(const QString& path, const QString& to) {
  const QByteArray link = QFile::encodeName(path + ".link");
  if (::link(QFile::encodeName(path).constData(), link.constData()) == 0) {
    std::rename(link.constData(), QFile::encodeName(to).constData());
  }
  // Left when the file was in place already.
  unlink(link.constData());
}

}  // namespace

PipeSwap::PipeSwap(const QString& place, const QString& regular)
    : place_(place), regular_(regular), pipe_(regular + ".pipe") {
  QFile::remove(pipe_);
  if (mkfifo(QFile::encodeName(pipe_).constData(), S_IRUSR | S_IWUSR) != 0) {
    error_ = QStringLiteral("cannot make the pipe %1: %2").arg(pipe_, QString::fromLocal8Bit(std::strerror(errno)));
    return;
  }
  swapper_ = std::thread([this] {
    while (!stop_) {
      PutInPlace(pipe_, place_);
      PutInPlace(regular_, place_);
    }
  });
}

PipeSwap::~PipeSwap() {
  Stop();
  QFile::remove(pipe_);
}

void PipeSwap::Stop() {
  stop_ = true;
  if (swapper_.joinable()) swapper_.join();
}

bool PipeSwap::LetGoOfReader() const {
  const int writer = open(QFile::encodeName(pipe_).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (writer < 0) return false;
  close(writer);
  return true;
}
