#pragma once

#include <QString>
#include <QTemporaryDir>

#include "../support/servers/private_server.h"

// The null sink of the test's server.
inline constexpr char kSink[] = "zarimbo_test";

// A PulseAudio daemon of the test's own (the tests' private kind,
// private_server.h): one null sink, reached through a socket in a temporary
// folder, so a test hears what the game plays without a sound card and
// without touching anyone else's server.
class PrivatePulseServer {
 public:
  // The client library keeps its cookie under HOME: the test's own, not the
  // user's.
  PrivatePulseServer();

  // Starts the daemon, waits until it answers and points this process and
  // its children at it (PULSE_SERVER). Gives the reason when it cannot, or an
  // empty string. After Stop it starts a new daemon on the same socket.
  QString Start();
  // Ends the daemon, frozen or not, which leaves the socket without a server.
  void Stop() { daemon_.Stop(); }
  // Stops and continues the daemon's process: a frozen server takes
  // connections and never answers.
  void Freeze();
  void Thaw();

  // PULSE_SERVER's value for this server, once it has started.
  QString Address() const { return address_; }
  // The source that hears everything played on the null sink.
  static QString Monitor() { return QString(kSink) + ".monitor"; }

 private:
  void Signal(int signal);

  QTemporaryDir dir_;
  PrivateServer daemon_;
  QString address_;
};
