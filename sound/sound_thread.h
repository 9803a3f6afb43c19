#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zarimbo::SoundModule {

// The thread that hands wave files to the sound server, so that no caller
// waits for it. It starts with the first request and is stopped at program
// exit. A thread that the server holds up is left behind, and a fresh one
// serves the next request.
class SoundThread {
 public:
  // How long the server may take over one cue before the thread is left
  // behind: the next cue asked for after that goes to a fresh thread at
  // once.
  static constexpr std::chrono::milliseconds kMostHandOnTime{500};
  // How long after its request a cue may still start: one that the server
  // has not started by then is dropped, and not played late.
  static constexpr std::chrono::milliseconds kMostStartDelay{250};
  // How many threads may be left behind and still held up at once.
  static constexpr int kMostLeftBehind = 2;

  // The thread of the process, started at the first call.
  static SoundThread& Instance();

  SoundThread(const SoundThread&) = delete;
  SoundThread& operator=(const SoundThread&) = delete;
  // Lets the thread pass on what is waiting, then stops it; gives up waiting
  // for a sound server that does not answer, so exit never hangs.
  ~SoundThread();

  // Queues the file and returns at once; when a handful are already waiting
  // the request is dropped, and so is a cue that cannot start within
  // kMostStartDelay.
  void Play(std::string path);

  // Waits until every file queued so far has been handed to the sound server,
  // for at most the time given; false if it ran out first. For a caller that
  // must know the cues are out of the queue, as a test counting what they
  // leave behind does.
  bool WaitUntilHandedOn(std::chrono::milliseconds most);

 private:
  struct Shared;

  SoundThread();
  // Starts a thread with a queue and a connection of its own.
  void StartThread();
  // Leaves the thread behind when the server has held it up too long, unless
  // as many as may be are still held up.
  void ReplaceHeldUpThread();
  static void Run(std::shared_ptr<Shared> shared);

  // Guards the members below, for callers on more than one thread.
  std::mutex mutex_;
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
  // Those left behind, until they end.
  std::vector<std::shared_ptr<Shared>> left_behind_;
};

}  // namespace zarimbo::SoundModule
