#include <windows.h>
// mmsystem.h needs the types of windows.h before it.
#include <mmsystem.h>

#include "sound/sound_module.h"

namespace zarimbo::SoundModule {
namespace {

using SndPlaySound = decltype(&::sndPlaySoundA);

// winmm.dll is loaded at the first cue rather than linked, so the program
// starts, silent, even where the library cannot be loaded. Only the system
// folder is searched, so a winmm.dll placed beside the program is never taken.
SndPlaySound LookUpSndPlaySound() {
  const HMODULE winmm = LoadLibraryExW(L"winmm.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (!winmm) return nullptr;
  // The detour through a function type without parameters keeps GCC's
  // -Wcast-function-type quiet about the cast from FARPROC.
  return reinterpret_cast<SndPlaySound>(reinterpret_cast<void (*)()>(GetProcAddress(winmm, "sndPlaySoundA")));
}

}  // namespace

// SND_ASYNC alone: the system plays the file in the background and the call
// returns at once. Without SND_NOSTOP a new cue cuts off one still playing, so
// quick clicks never queue up; without SND_NODEFAULT a missing file gives the
// system's default sound.
void PlayWave(const std::filesystem::path& programFolder, const std::string& name) {
  static const SndPlaySound play = LookUpSndPlaySound();
  if (play) play(SoundPath(programFolder, name).c_str(), SND_ASYNC);
}

}  // namespace zarimbo::SoundModule
