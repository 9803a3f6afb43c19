#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

#include "../support/servers/private_server.h"

// The null sink of the test's server.
inline constexpr char kSink[] = "zarimbo_test";

// A sound server of the test's own (the tests' private kinds,
// private_server.h): PulseAudio, or PipeWire with WirePlumber and
// pipewire-pulse, as ZARIMBO_SOUND_SERVER names it ("pulse" unless it is
// set). Either has one null sink and is reached through one socket in a
// temporary folder, so a test hears what the game plays without a sound card
// and without touching anyone else's server.
class PrivateSoundServer {
 public:
  // The client library keeps its cookie under HOME: the test's own, not the
  // user's.
  PrivateSoundServer();

  // Starts a server, waits until it is ready and points this process and its
  // children at it (PULSE_SERVER). Gives the reason when it cannot, or an
  // empty string. After Stop it starts a fresh server at the same address.
  QString Start();
  // Ends the server, frozen or not, and one it replaced, which leaves the
  // address without a server.
  void Stop();
  // Starts a fresh server at the address while the one there goes on
  // running, frozen or not, unreached by new connections, until Stop.
  QString Replace();
  // Kills the server that was replaced, as a hung server is killed.
  void KillReplaced();
  // Stops and continues the server's process: a frozen server takes
  // connections and never answers.
  void Freeze();
  void Thaw();

  // Whether a session manager links the server's streams (WirePlumber);
  // without it PipeWire holds every new stream unlinked.
  bool HasSessionManager() const { return kind_ == "pipewire"; }
  // Ends the session manager alone, as if it had crashed.
  void KillSessionManager();
  // Whether the sink plays on in time while the server is frozen: PipeWire's
  // is in the PipeWire daemon, which is not frozen. PulseAudio's null sink is
  // a thread of the frozen daemon, and once thawed it renders the time it
  // lost as fast as it can, so a stream that starts then may be rendered
  // whole before a stop sent at once reaches the server.
  bool SinkPlaysOnWhileFrozen() const { return kind_ == "pipewire"; }

  // The kind of server, as ZARIMBO_SOUND_SERVER names it.
  QString Kind() const { return kind_; }
  // PULSE_SERVER's value for this server.
  QString Address() const { return "unix:" + dir_.filePath("native"); }
  // The source that hears everything played on the null sink.
  static QString Monitor() { return QString(kSink) + ".monitor"; }

 private:
  // The folder of the server started last.
  QString ServerFolder() const { return dir_.filePath(QString("server-%1").arg(started_)); }
  // Starts a server in a folder of its own and points the address at it.
  QString StartServer();
  void Signal(int signal);

  QString kind_;
  QTemporaryDir dir_;
  int started_ = 0;
  std::unique_ptr<PrivateServer> server_;
  std::unique_ptr<PrivateServer> replaced_;
};
