#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

struct ca_context;

namespace zarimbo {
class RegularFile;
}

namespace zarimbo::SoundModule {

// Plays wave files through the PulseAudio driver of libcanberra, one at a
// time. Each call waits for the sound server; one player is used by one
// thread only.
class CanberraPlayer {
 public:
  CanberraPlayer() = default;
  CanberraPlayer(const CanberraPlayer&) = delete;
  CanberraPlayer& operator=(const CanberraPlayer&) = delete;
  // Ends the connection, which also cuts off a sound still playing.
  ~CanberraPlayer();

  // Stops the sound still playing, starts the file, or the sound theme's
  // default sound when the file cannot be played, and returns once the server
  // has it; every other failure is silent. Once another thread sets givenUp,
  // or once startBy has passed, the call starts nothing more, and a sound
  // that the server started only then is stopped at once.
  void Play(const std::string& path, std::chrono::steady_clock::time_point startBy, const std::atomic<bool>& givenUp);

 private:
  // One version of a file: which file it is, its size and time of change.
  struct FileVersion {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t changedNanoseconds = 0;
    bool operator==(const FileVersion&) const = default;
  };
  static FileVersion VersionOf(const RegularFile& file);

  // Each gives libcanberra's result.
  int PlayFile(const RegularFile& file);
  int PlayDefault();

  bool Connect();
  void Disconnect();

  ca_context* context_ = nullptr;
  // The file as it was when libcanberra could not read it.
  std::optional<FileVersion> unreadable_;
};

}  // namespace zarimbo::SoundModule
