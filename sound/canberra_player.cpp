#include "sound/canberra_player.h"

#include <canberra.h>

namespace zarimbo::SoundModule {

CanberraPlayer::~CanberraPlayer() { Disconnect(); }

// A connection that has been lost is dropped and made anew, once, so a sound
// server that starts or restarts while the game runs is used from its next
// cue on. A missing or broken file leaves the connection as it is.
void CanberraPlayer::Play(const std::string& path) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (!context_ && !Connect()) return;
    const int result = ca_context_play(context_, 0, CA_PROP_MEDIA_FILENAME, path.c_str(),
                                       CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr);
    if (result != CA_ERROR_STATE && result != CA_ERROR_DISCONNECTED) return;
    Disconnect();
  }
}

// Only the PulseAudio driver is allowed: libcanberra's ALSA fallback writes
// its errors to the terminal when there is no sound device.
bool CanberraPlayer::Connect() {
  if (ca_context_create(&context_) != CA_SUCCESS) {
    context_ = nullptr;
    return false;
  }
  if (ca_context_set_driver(context_, "pulse") != CA_SUCCESS ||
      ca_context_open(context_) != CA_SUCCESS) {
    Disconnect();
    return false;
  }
  return true;
}

void CanberraPlayer::Disconnect() {
  if (context_) ca_context_destroy(context_);
  context_ = nullptr;
}

}  // namespace zarimbo::SoundModule
