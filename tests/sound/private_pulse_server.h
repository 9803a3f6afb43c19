#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The null sink of the test's server.
inline constexpr char kSink[] = "zarimbo_test";

// A PulseAudio daemon of the test's own: one null sink, reached through a
// socket in a temporary folder, so a test hears what the game plays without a
// sound card and without touching anyone else's server.
class PrivatePulseServer {
 public:
  // Points this process and its children at the server's socket, before any
  // sound is played.
  PrivatePulseServer();
  PrivatePulseServer(const PrivatePulseServer&) = delete;
  PrivatePulseServer& operator=(const PrivatePulseServer&) = delete;
  // Stops the daemon, frozen or not.
  ~PrivatePulseServer() { Stop(); }

  // Starts the daemon and waits until it answers. Gives the reason when it
  // cannot, or an empty string. After Stop it starts a new daemon on the same
  // socket.
  QString Start();
  // Ends the daemon, which leaves the socket without a server.
  void Stop();
  // Stops and continues the daemon's process: a frozen server takes
  // connections and never answers.
  void Freeze();
  void Thaw();

  // PULSE_SERVER's value for this server.
  QString Address() const { return "unix:" + dir_.filePath("native"); }
  // The source that hears everything played on the null sink.
  static QString Monitor() { return QString(kSink) + ".monitor"; }

 private:
  QString WriteStartScript();
  bool WaitUntilAnswering();
  void Signal(int signal);
  QString Log() const;

  QTemporaryDir dir_;
  QProcess daemon_;
};
