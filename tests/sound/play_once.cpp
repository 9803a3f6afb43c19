// Plays the cue once and exits at once, as a game closed right after a click
// does; the no-wait test watches how it ends.
#include <QCoreApplication>

#include "sound/sound_module.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  zarimbo::SoundModule::PlayWave("card");
  return 0;
}
