#pragma once

#include "window/form1.h"

namespace zarimbo {

// The whole program: opens the table window, with playWave for its sound
// cues, and runs it until it is closed. Gives the exit status.
int RunGame(int argc, char** argv, Form1::SoundCue playWave);

}  // namespace zarimbo
