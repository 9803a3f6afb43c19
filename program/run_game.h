#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace zarimbo {

// Starts a named sound from the program's folder.
using PlayWaveIn = std::function<void(const std::filesystem::path& programFolder, const std::string& name)>;

// The whole program: finds its own folder, opens the table window, with
// playWave for its sound cues, and runs it until it is closed. Gives the
// exit status.
int RunGame(int argc, char** argv, PlayWaveIn playWave);

}  // namespace zarimbo
