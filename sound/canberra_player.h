#pragma once

#include <string>

struct ca_context;

namespace zarimbo::SoundModule {

// Plays wave files through the PulseAudio driver of libcanberra. Each call
// waits for the sound server, so it belongs on a thread of its own, and one
// player is used by one thread only.
class CanberraPlayer {
 public:
  CanberraPlayer() = default;
  CanberraPlayer(const CanberraPlayer&) = delete;
  CanberraPlayer& operator=(const CanberraPlayer&) = delete;
  // Ends the connection, which also cuts off a sound still playing.
  ~CanberraPlayer();

  // Starts the file and returns once the server has it; every failure is
  // silent.
  void Play(const std::string& path);

 private:
  bool Connect();
  void Disconnect();

  ca_context* context_ = nullptr;
};

}  // namespace zarimbo::SoundModule
