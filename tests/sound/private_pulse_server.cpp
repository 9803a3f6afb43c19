#include "private_pulse_server.h"

#include <signal.h>

#include <QDir>
#include <QFile>

PrivatePulseServer::PrivatePulseServer() : daemon_("pulse", dir_.filePath("server"), {kSink}) {
  QDir(dir_.path()).mkpath("client-home");
  qputenv("HOME", QFile::encodeName(dir_.filePath("client-home")));
}

QString PrivatePulseServer::Start() {
  if (!dir_.isValid()) return "no temporary folder: " + dir_.errorString();
  if (const QString problem = daemon_.Start(); !problem.isEmpty()) return problem;
  address_ = daemon_.Address();
  qputenv("PULSE_SERVER", address_.toUtf8());
  return {};
}

void PrivatePulseServer::Freeze() { Signal(SIGSTOP); }

void PrivatePulseServer::Thaw() { Signal(SIGCONT); }

// Only a running daemon is signalled: the pid 0 of none would reach the whole
// process group.
void PrivatePulseServer::Signal(int signal) {
  if (daemon_.Pid() > 0) ::kill(static_cast<pid_t>(daemon_.Pid()), signal);
}
