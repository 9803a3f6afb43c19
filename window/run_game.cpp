#include "run_game.h"

#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "application.h"
#include "window/version.h"

namespace zarimbo {
namespace {

// What Qt says while it looks for a display, held back until it is known
// whether one was found.
QStringList heldBack;

// Qt ends the program with abort() when it cannot reach a display, which
// leaves a core dump and a screenful of advice behind; say what went wrong
// in one line and leave with an ordinary failure instead.
void ReportDisplayFailure(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type != QtFatalMsg) {
    heldBack.append(message);
    return;
  }
  const QString reason = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                             ? QStringLiteral("DISPLAY is not set")
                             : heldBack.value(0, message).trimmed();
  std::fprintf(stderr, "zarimbo: cannot open a display: %s\n", qUtf8Printable(reason));
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

int RunGame(int argc, char** argv, Form1::SoundCue playWave) {
  ReportUncaughtFaults();
  qInstallMessageHandler(ReportDisplayFailure);
  Application app(argc, argv);
  qInstallMessageHandler(nullptr);
  for (const QString& message : std::as_const(heldBack)) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
  heldBack.clear();

  QApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
  // Lets the desktop match the window to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  Form1 window(std::move(playWave));
  window.show();
  return QApplication::exec();
}

}  // namespace zarimbo
