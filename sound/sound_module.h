#pragma once

#include <filesystem>
#include <string>

namespace zarimbo::SoundModule {

// The file of a named sound: the program's folder, "/", the name and ".wav",
// 8-bit in the form the platform's sound call takes.
std::string SoundPath(const std::filesystem::path& programFolder, const std::string& name);

// Starts the named sound from the program's folder and returns at once. It
// cuts off a sound still playing; a missing or broken file gives the desktop's
// default sound instead, and no way to play that either is silent.
void PlayWave(const std::filesystem::path& programFolder, const std::string& name);

}  // namespace zarimbo::SoundModule
