#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace zarimbo::SoundModule {

// The one thread that hands wave files to the sound server, so that no caller
// waits for it. It starts with the first request and is stopped at program
// exit.
class SoundThread {
 public:
  // The thread of the process, started at the first call.
  static SoundThread& Instance();

  SoundThread(const SoundThread&) = delete;
  SoundThread& operator=(const SoundThread&) = delete;
  // Lets the thread pass on what is waiting, then stops it; gives up waiting
  // for a sound server that does not answer, so exit never hangs.
  ~SoundThread();

  // Queues the file and returns at once; when a handful are already waiting
  // the request is dropped, so a burst of clicks never piles up.
  void Play(std::string path);

  // Waits until every file queued so far has been handed to the sound server,
  // for at most the time given; false if it ran out first. For a caller that
  // must know the cues are out of the queue, as a test counting what they
  // leave behind does.
  bool WaitUntilHandedOn(std::chrono::milliseconds most);

 private:
  struct Shared;

  SoundThread();
  static void Run(std::shared_ptr<Shared> shared);

  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace zarimbo::SoundModule
