#include "sound/sound_thread.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <optional>

#include "sound/canberra_player.h"

namespace zarimbo::SoundModule {
namespace {

using Clock = std::chrono::steady_clock;

// More than the cues of a quick burst of clicks: a server that keeps up never
// loses one, and past it a burst is dropped rather than piled up.
constexpr std::size_t kMostWaiting = 4;

// Passing on a cue takes milliseconds; only a server that has stopped
// answering takes longer, and exit does not wait for that one.
constexpr std::chrono::seconds kExitWait{1};

// A file waiting to be handed on, and the time its sound must start by.
struct Cue {
  std::string path;
  Clock::time_point startBy;
};

}  // namespace

// Held by one thread as well as by its owner, so a thread left behind, held
// up or at exit, never touches freed memory.
struct SoundThread::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  // Told when a file has been handed on and when the thread has finished.
  std::condition_variable progress;
  std::deque<Cue> waiting;
  // When the server was given the file now being handed on.
  std::optional<Clock::time_point> handing_on_since;
  bool stopping = false;
  bool finished = false;
  // Set once the thread is left behind: it hands on nothing more. Read by
  // the player while the lock is free.
  std::atomic<bool> left_behind = false;
};

SoundThread& SoundThread::Instance() {
  static SoundThread thread;
  return thread;
}

SoundThread::SoundThread() { StartThread(); }

SoundThread::~SoundThread() {
  std::unique_lock lock(shared_->mutex);
  shared_->stopping = true;
  shared_->wake.notify_one();
  const bool finished = shared_->progress.wait_for(lock, kExitWait, [this] { return shared_->finished; });
  lock.unlock();
  // A thread stuck on a silent server is left to end with the process.
  if (finished) {
    thread_.join();
  } else {
    thread_.detach();
  }
}

// kMostStartDelay: a cue is the sound of its click, and a sound that lags
// what it goes with is noticed from about a tenth of a second on; a quarter
// of a second late it seems to answer nothing. It is still far more than a
// server that answers takes to start a cue, a few milliseconds and some tens
// on a busy machine, and shorter than kMostHandOnTime, so every cue that a
// thread left behind still holds is past its time.
void SoundThread::Play(std::string path) {
  std::lock_guard owner(mutex_);
  ReplaceHeldUpThread();
  {
    std::lock_guard lock(shared_->mutex);
    if (shared_->waiting.size() >= kMostWaiting) return;
    shared_->waiting.push_back({std::move(path), Clock::now() + kMostStartDelay});
  }
  shared_->wake.notify_one();
}

// Waits on the thread in use now, without keeping others from asking for
// cues meanwhile.
bool SoundThread::WaitUntilHandedOn(std::chrono::milliseconds most) {
  std::shared_ptr<Shared> shared;
  {
    std::lock_guard owner(mutex_);
    shared = shared_;
  }
  std::unique_lock lock(shared->mutex);
  return shared->progress.wait_for(lock, most, [&] { return shared->waiting.empty() && !shared->handing_on_since; });
}

void SoundThread::StartThread() {
  shared_ = std::make_shared<Shared>();
  thread_ = std::thread(Run, shared_);
}

// The cues waiting for the thread left behind are dropped with it: by the
// time a fresh thread could play them they would come too late.
// kMostHandOnTime is several times what a server that answers takes on a
// busy machine, and short enough that a cue or two at most goes unheard. A
// server that hangs holds each fresh thread too, so kMostLeftBehind bounds
// their count; two let the game reach a new server that took over from a
// hung one even while the hung one still holds a cue of before.
void SoundThread::ReplaceHeldUpThread() {
  std::erase_if(left_behind_, [](const std::shared_ptr<Shared>& thread) {
    std::lock_guard lock(thread->mutex);
    return thread->finished;
  });
  if (left_behind_.size() >= kMostLeftBehind) return;
  {
    std::lock_guard lock(shared_->mutex);
    if (!shared_->handing_on_since || Clock::now() - *shared_->handing_on_since < kMostHandOnTime) return;
    shared_->left_behind = true;
    shared_->waiting.clear();
  }
  // It ends by itself once the server lets go of it.
  thread_.detach();
  left_behind_.push_back(shared_);
  StartThread();
}

// The player lives on this thread alone: it connects at the first cue and is
// gone before the thread reports itself finished.
void SoundThread::Run(std::shared_ptr<Shared> shared) {
  {
    CanberraPlayer player;
    std::unique_lock lock(shared->mutex);
    for (;;) {
      shared->wake.wait(lock, [&] { return shared->stopping || shared->left_behind || !shared->waiting.empty(); });
      if (shared->left_behind || shared->waiting.empty()) break;
      const Cue cue = std::move(shared->waiting.front());
      shared->waiting.pop_front();
      shared->handing_on_since = Clock::now();
      lock.unlock();
      player.Play(cue.path, cue.startBy, shared->left_behind);
      lock.lock();
      shared->handing_on_since.reset();
      shared->progress.notify_all();
    }
  }
  std::lock_guard lock(shared->mutex);
  shared->finished = true;
  shared->progress.notify_all();
}

}  // namespace zarimbo::SoundModule
