#include "sound/sound_module.h"

#include "sound/sound_thread.h"

namespace zarimbo::SoundModule {

// libcanberra waits for the sound server at every call (a few milliseconds,
// 10 to 25 for the first, which connects), and a click handler must not, so
// the sound thread makes the call.
void PlayWave(const std::string& name) { SoundThread::Instance().Play(SoundPath(name)); }

}  // namespace zarimbo::SoundModule
