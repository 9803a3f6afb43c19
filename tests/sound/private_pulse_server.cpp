#include "private_pulse_server.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

// Starting and stopping take well under a second; the bound only keeps a
// broken daemon from holding up the test.
constexpr int kPatienceMilliseconds = 15000;

}  // namespace

// The client library keeps its cookie under HOME: the test's own, not the
// user's.
PrivatePulseServer::PrivatePulseServer() {
  QDir(dir_.path()).mkpath("client-home");
  qputenv("HOME", QFile::encodeName(dir_.filePath("client-home")));
  qputenv("PULSE_SERVER", Address().toUtf8());
}

QString PrivatePulseServer::Start() {
  const QString program = QStandardPaths::findExecutable("pulseaudio");
  if (program.isEmpty()) return "pulseaudio is not installed";
  for (const char* tool : {"pactl", "parec"}) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) return QString(tool) + " is not installed";
  }
  if (!dir_.isValid()) return "no temporary folder: " + dir_.errorString();
  const QString script = WriteStartScript();
  if (script.isEmpty()) return "cannot write the daemon's start script";

  // The daemon's runtime, state and cookie stay in the folder too, and it finds
  // no session bus to announce itself on; as root it only warns that it is
  // meant for a user.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("HOME", dir_.filePath("daemon-home"));
  env.insert("XDG_RUNTIME_DIR", dir_.filePath("runtime"));
  env.insert("PULSE_RUNTIME_PATH", dir_.filePath("runtime"));
  env.insert("PULSE_STATE_PATH", dir_.filePath("state"));
  env.remove("DISPLAY");
  env.remove("DBUS_SESSION_BUS_ADDRESS");
  daemon_.setProcessEnvironment(env);
  daemon_.setProcessChannelMode(QProcess::MergedChannels);
  daemon_.setStandardOutputFile(dir_.filePath("daemon.log"), QIODevice::Append);
  // A test that crashes or is killed takes its daemon with it.
  daemon_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  daemon_.start(
      program, {"-n", "--daemonize=no", "--system=false", "--use-pid-file=no",
                "--exit-idle-time=-1", "--disallow-exit=yes", "--log-target=stderr", "-F", script});
  if (!daemon_.waitForStarted()) return "pulseaudio does not start: " + daemon_.errorString();
  if (!WaitUntilAnswering()) {
    const QString reason = "pulseaudio does not answer; its log:\n" + Log();
    Stop();
    return reason;
  }
  return {};
}

QString PrivatePulseServer::WriteStartScript() {
  const QString path = dir_.filePath("start.pa");
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
  const QByteArray sink(kSink);
  const QByteArray text = "load-module module-null-sink sink_name=" + sink +
                          "\nload-module module-native-protocol-unix auth-anonymous=1 socket=" +
                          QFile::encodeName(dir_.filePath("native")) + "\nset-default-sink " +
                          sink + "\n";
  if (file.write(text) < 0) return {};
  return path;
}

// The daemon is ready once pactl can talk to it through the socket.
bool PrivatePulseServer::WaitUntilAnswering() {
  const QDeadlineTimer deadline(kPatienceMilliseconds);
  while (!deadline.hasExpired()) {
    QProcess pactl;
    pactl.start("pactl", {"info"});
    if (pactl.waitForFinished(kPatienceMilliseconds) &&
        pactl.exitStatus() == QProcess::NormalExit && pactl.exitCode() == 0) {
      return true;
    }
    // Also the pause before the next try.
    if (daemon_.waitForFinished(50)) return false;
  }
  return false;
}

void PrivatePulseServer::Stop() {
  if (daemon_.state() == QProcess::NotRunning) return;
  Thaw();
  daemon_.terminate();
  if (!daemon_.waitForFinished(kPatienceMilliseconds)) {
    daemon_.kill();
    daemon_.waitForFinished();
  }
}

void PrivatePulseServer::Freeze() { Signal(SIGSTOP); }

void PrivatePulseServer::Thaw() { Signal(SIGCONT); }

// Only a running daemon is signalled: the pid 0 of none would reach the whole
// process group.
void PrivatePulseServer::Signal(int signal) {
  if (daemon_.state() == QProcess::Running) ::kill(static_cast<pid_t>(daemon_.processId()), signal);
}

QString PrivatePulseServer::Log() const {
  QFile file(dir_.filePath("daemon.log"));
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
