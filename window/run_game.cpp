#include "run_game.h"

#include "command_line.h"
#include "display_opening.h"
#include "program/version.h"

namespace zarimbo {

int RunGame(int argc, char** argv, Form1::SoundCue playWave) {
  if (const std::optional<int> status = HandleCommandLine(argc, argv)) return *status;
  ReportUncaughtFaults();
  const std::unique_ptr<Application> app = OpenDisplay(argc, argv);

  QApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
  // Lets the desktop match the window to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  Form1 window(std::move(playWave));
  window.show();
  return QApplication::exec();
}

}  // namespace zarimbo
