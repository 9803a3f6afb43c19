#include "sound/sound_thread.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>

#include "sound/canberra_player.h"

namespace zarimbo::SoundModule {
namespace {

// More than the cues of a quick burst of clicks: a server that keeps up never
// loses one.
constexpr std::size_t kMostWaiting = 4;

// Passing on a cue takes milliseconds; only a server that has stopped
// answering takes longer, and exit does not wait for that one.
constexpr std::chrono::seconds kExitWait{1};

}  // namespace

// Held by the thread as well as by its owner, so a thread left behind at exit
// never touches freed memory.
struct SoundThread::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  // Told when a file has been handed on and when the thread has finished.
  std::condition_variable progress;
  std::deque<std::string> waiting;
  bool handing_on = false;
  bool stopping = false;
  bool finished = false;
};

SoundThread& SoundThread::Instance() {
  static SoundThread thread;
  return thread;
}

SoundThread::SoundThread() : shared_(std::make_shared<Shared>()), thread_(Run, shared_) {}

SoundThread::~SoundThread() {
  std::unique_lock lock(shared_->mutex);
  shared_->stopping = true;
  shared_->wake.notify_one();
  const bool finished =
      shared_->progress.wait_for(lock, kExitWait, [this] { return shared_->finished; });
  lock.unlock();
  // A thread stuck on a silent server is left to end with the process.
  if (finished) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

void SoundThread::Play(std::string path) {
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->waiting.size() >= kMostWaiting) return;
    shared_->waiting.push_back(std::move(path));
  }
  shared_->wake.notify_one();
}

bool SoundThread::WaitUntilHandedOn(std::chrono::milliseconds most) {
  std::unique_lock lock(shared_->mutex);
  return shared_->progress.wait_for(lock, most, [this] { return shared_->waiting.empty() && !shared_->handing_on; });
}

// The player lives on this thread alone: it connects at the first cue and is
// gone before the thread reports itself finished.
void SoundThread::Run(std::shared_ptr<Shared> shared) {
  {
    CanberraPlayer player;
    std::unique_lock lock(shared->mutex);
    for (;;) {
      shared->wake.wait(lock, [&] { return shared->stopping || !shared->waiting.empty(); });
      if (shared->waiting.empty()) break;
      const std::string path = std::move(shared->waiting.front());
      shared->waiting.pop_front();
      shared->handing_on = true;
      lock.unlock();
      player.Play(path);
      lock.lock();
      shared->handing_on = false;
      shared->progress.notify_all();
    }
  }
  std::lock_guard lock(shared->mutex);
  shared->finished = true;
  shared->progress.notify_all();
}

}  // namespace zarimbo::SoundModule
