#include "private_sound_server.h"

#include <signal.h>

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstring>

namespace {

// The kind of server the tests play through, when nothing names one.
constexpr char kDefaultKind[] = "pulse";
constexpr char kUnixPrefix[] = "unix:";

}  // namespace

PrivateSoundServer::PrivateSoundServer() : kind_(qEnvironmentVariable("ZARIMBO_SOUND_SERVER", kDefaultKind)) {
  QDir(dir_.path()).mkpath("client-home");
  qputenv("HOME", QFile::encodeName(dir_.filePath("client-home")));
}

QString PrivateSoundServer::Start() {
  if (!dir_.isValid()) return "no temporary folder: " + dir_.errorString();
  Stop();
  if (const QString problem = StartServer(); !problem.isEmpty()) return problem;
  qputenv("PULSE_SERVER", Address().toUtf8());
  return {};
}

void PrivateSoundServer::Stop() {
  server_.reset();
  replaced_.reset();
}

QString PrivateSoundServer::Replace() {
  replaced_ = std::move(server_);
  return StartServer();
}

void PrivateSoundServer::KillReplaced() {
  if (replaced_ && replaced_->Pid() > 0) ::kill(static_cast<pid_t>(replaced_->Pid()), SIGKILL);
  replaced_.reset();
}

void PrivateSoundServer::Freeze() { Signal(SIGSTOP); }

void PrivateSoundServer::Thaw() { Signal(SIGCONT); }

// The kind writes the process's number into the server's folder.
void PrivateSoundServer::KillSessionManager() {
  QFile file(ServerFolder() + "/wireplumber.pid");
  const qint64 pid = file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
  if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGKILL);
}

// The address is a link to the socket of the server started last, so a
// server that takes the place of another is at the address its clients
// already have; the link is swapped whole, and a client never finds none.
QString PrivateSoundServer::StartServer() {
  ++started_;
  server_ = std::make_unique<PrivateServer>(kind_, ServerFolder(), QStringList{kSink});
  if (const QString problem = server_->Start(); !problem.isEmpty()) return problem;
  const QString socket = server_->Address().mid(int(std::strlen(kUnixPrefix)));
  const QString link = dir_.filePath("native");
  QFile::remove(link + ".new");
  if (!QFile::link(socket, link + ".new") || ::rename(QFile::encodeName(link + ".new"), QFile::encodeName(link)) != 0) {
    return "cannot point " + link + " at " + socket;
  }
  return {};
}

// Only a running server is signalled: the pid 0 of none would reach the
// whole process group.
void PrivateSoundServer::Signal(int signal) {
  if (server_ && server_->Pid() > 0) ::kill(static_cast<pid_t>(server_->Pid()), signal);
}
