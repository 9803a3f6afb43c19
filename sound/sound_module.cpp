#include "sound/sound_module.h"

#include "sound/sound_thread.h"

namespace zarimbo::SoundModule {

// libcanberra waits for the sound server at every call, for milliseconds or,
// on a server that has hung, for half a minute and more, and a click handler
// must not, so the sound thread makes the call.
void PlayWave(const std::filesystem::path& programFolder, const std::string& name) {
  SoundThread::Instance().Play(SoundPath(programFolder, name));
}

}  // namespace zarimbo::SoundModule
