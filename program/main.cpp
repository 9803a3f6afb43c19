#include "program/run_game.h"
#include "program/standard_streams.h"
#include "sound/sound_module.h"

int main(int argc, char* argv[]) {
  zarimbo::KeepStandardStreamsOpen();
  return zarimbo::RunGame(argc, argv, zarimbo::SoundModule::PlayWave);
}
