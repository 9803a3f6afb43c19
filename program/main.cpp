#include "program/run_game.h"
#include "sound/sound_module.h"

int main(int argc, char* argv[]) { return zarimbo::RunGame(argc, argv, zarimbo::SoundModule::PlayWave); }
