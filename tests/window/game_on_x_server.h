#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "../support/servers/private_server.h"

// The real game on an X server of the test's own, run at a screen scale
// factor: xdotool is its hands and the end-to-end tests' screen_probe its
// eyes. ZARIMBO_PROGRAM and ZARIMBO_SCREEN_PROBE name the two programs. The
// server is the tests' private Xvfb (private_server.h), on a display it picks
// itself, so tests run in parallel. Every wait is bounded, and what it starts
// ends with it, even when the test is killed.
class GameOnXServer {
 public:
  GameOnXServer();
  GameOnXServer(const GameOnXServer&) = delete;
  GameOnXServer& operator=(const GameOnXServer&) = delete;
  ~GameOnXServer();

  // Starts the X server, big enough for the table at twice its size. Gives
  // the reason it cannot, or an empty string.
  QString Start();
  // Starts the game at a scale factor ("2", "1.5") and waits for its window.
  // Gives the reason it cannot, or an empty string.
  QString StartGame(const QString& scaleFactor);
  // Ends the game, if it runs.
  void StopGame();

  // Types keys ("ctrl+n") into the game's window.
  bool Key(const QString& keys);
  // A left click at a point of the screen, in its own pixels.
  bool Click(QPoint pixel);
  // The whole screen as it shows now; a null image if it cannot be read.
  QImage Screen();

 private:
  QProcessEnvironment Environment() const;
  bool Run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
           QByteArray* output = nullptr);
  QString FindWindow();

  QTemporaryDir dir_;
  PrivateServer server_;
  QProcess game_;
  QString display_;
  QString window_;
};
