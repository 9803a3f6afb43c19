// Plays the cues named on its command line in order, a number among them
// meaning a pause of that many milliseconds, and exits at once after the
// last, as a game closed right after a click does. The sound tests watch it
// from outside: how it ends, and what it plays with the environment they give
// it. The line it prints after the last cue is where its exit begins.
#include <QCoreApplication>
#include <QThread>
#include <cstdio>

#include "program/program_folder.h"
#include "sound/sound_module.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  for (const QString& argument : app.arguments().mid(1)) {
    bool isPause = false;
    const int milliseconds = argument.toInt(&isPause);
    if (isPause) {
      QThread::msleep(static_cast<unsigned long>(milliseconds));
    } else {
      zarimbo::SoundModule::PlayWave(zarimbo::ProgramFolder(), argument.toStdString());
    }
  }
  std::puts("exiting");
  std::fflush(stdout);
  return 0;
}
