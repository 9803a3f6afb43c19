#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A server of the test's own (an X server, a sound server), run by serve.sh
// beside this file: started, waited for until it is ready and stopped in the
// one way the shell tests and the benchmarks use too. It ends with this
// object, and with the test however the test ends.
class PrivateServer {
 public:
  // A server of a kind that serve.sh knows ("xvfb", "pulse"), whose files go
  // into the folder, started with the kind's further arguments.
  PrivateServer(QString kind, QString folder, QStringList arguments);
  PrivateServer(const PrivateServer&) = delete;
  PrivateServer& operator=(const PrivateServer&) = delete;
  ~PrivateServer() { Stop(); }

  // Starts the server and waits until it is ready. Gives the reason it
  // cannot, or an empty string. After Stop it starts a new one.
  QString Start();
  // Stops the server, if it runs.
  void Stop();

  // The server's process, for signals to it, and the address its clients
  // are given (a display, a PulseAudio server); set once it has started.
  qint64 Pid() const { return pid_; }
  QString Address() const { return address_; }

 private:
  QString kind_;
  QString folder_;
  QStringList arguments_;
  QProcess runner_;
  qint64 pid_ = 0;
  QString address_;
};
