#include "private_server.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QDeadlineTimer>

namespace {

// serve.sh gives up on a server that is not ready well before this, and says
// why; the bound only keeps a hung script from holding up the test.
constexpr int kStartMilliseconds = 120000;
// Longer than serve.sh takes to stop a server that ignores SIGTERM.
constexpr int kStopMilliseconds = 30000;

}  // namespace

PrivateServer::PrivateServer(QString kind, QString folder, QStringList arguments)
    : kind_(std::move(kind)), folder_(std::move(folder)), arguments_(std::move(arguments)) {}

// The script tells its ready line from a reason by the word it begins with.
QString PrivateServer::Start() {
  Stop();
  runner_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // A test that is killed takes the script, and the script its server.
  runner_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  runner_.start("bash", QStringList{ZARIMBO_SERVE_SCRIPT, kind_, folder_} + arguments_);
  if (!runner_.waitForStarted()) return "bash does not start serve.sh: " + runner_.errorString();
  const QDeadlineTimer deadline(kStartMilliseconds);
  while (!runner_.canReadLine() && runner_.state() == QProcess::Running && !deadline.hasExpired()) {
    runner_.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
  }
  const QStringList ready = QString::fromLocal8Bit(runner_.readLine()).trimmed().split(' ');
  if (ready.size() == 3 && ready[0] == "ready") {
    pid_ = ready[1].toLongLong();
    address_ = ready[2];
    return {};
  }
  runner_.waitForFinished(kStopMilliseconds);
  const QString said = (ready.join(' ') + '\n' + QString::fromLocal8Bit(runner_.readAllStandardOutput())).trimmed();
  Stop();
  return said.isEmpty() ? "serve.sh " + kind_ + " did not say whether the server is ready" : said;
}

// Closing the script's input is its sign to stop the server.
void PrivateServer::Stop() {
  pid_ = 0;
  if (runner_.state() == QProcess::NotRunning) return;
  runner_.closeWriteChannel();
  if (!runner_.waitForFinished(kStopMilliseconds)) {
    runner_.kill();
    runner_.waitForFinished();
  }
}
