#include "program/run_game.h"

#include "program/command_line.h"
#include "program/display_opening.h"
#include "program/program_folder.h"
#include "program/translations.h"
#include "program/version.h"
#include "window/form1.h"
#include "window/window_system.h"

namespace zarimbo {
namespace {

// Qt 6.4's Wayland plugin can deadlock while it takes down its connection to
// the compositor: one of its reading threads waits for good on a read that
// the other had prepared. The program would then run on with no window
// after the player closed it. On Wayland the application is left to the end
// of the process, which closes the connection all the same. This goes once
// the lowest Qt the game is built with takes the connection down without it.
void EndApplication(std::unique_ptr<Application> app) {
  if (OnWayland()) static_cast<void>(app.release());
}

}  // namespace

int RunGame(int argc, char** argv, PlayWaveIn playWave) {
  // Needs no application, so it comes first: --help and --version read their
  // catalogues from it.
  const std::filesystem::path programFolder = ProgramFolder();
  if (const std::optional<int> status = AnswerHelpOrVersion(argc, argv, programFolder)) return *status;
  ReportUncaughtFaults();
  std::unique_ptr<Application> app = OpenDisplay(argc, argv, programFolder);
  InstallTranslations(programFolder);
  if (const std::optional<int> status = RefuseWhatIsLeft()) return *status;

  QApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
  // Lets the desktop match the window to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kAppId));
  int status = 0;
  {  // The window goes before the application it belongs to.
    Form1 window([&](const std::string& name) { playWave(programFolder, name); }, programFolder);
    window.show();
    status = QApplication::exec();
  }
  EndApplication(std::move(app));
  return status;
}

}  // namespace zarimbo
