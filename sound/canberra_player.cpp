#include "sound/canberra_player.h"

#include <canberra.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include "regular_file/regular_file.h"

namespace zarimbo::SoundModule {
namespace {

// Every cue is played under this one id, so cancelling it stops whatever cue
// is still sounding.
constexpr std::uint32_t kCueId = 1;

// The sound theme's plain beep: the sound the desktop makes when something
// asks for attention without a sound of its own, as Windows plays its default
// beep for a file it cannot play. libcanberra finds it in the theme through
// XDG_DATA_DIRS.
constexpr char kDefaultEvent[] = "bell";

// What the cue is to the desktop: a game's sound, not an alert of the
// desktop's own, so that its sound settings treat it as the game's. Given
// with each cue: libcanberra makes every cue without a role of its own an
// "event", whatever the connection says.
constexpr char kMediaRole[] = "game";

// libcanberra 0.30 got as far as opening the file and did not close it.
bool LeftFileOpen(int result) {
  return result == CA_ERROR_CORRUPT || result == CA_ERROR_NOTSUPPORTED || result == CA_ERROR_TOOBIG;
}

bool ConnectionLost(int result) { return result == CA_ERROR_STATE || result == CA_ERROR_DISCONNECTED; }

// The file was refused: libcanberra answered with anything but success while
// the connection held. The error does not say whose fault it was: a header
// that the reader takes and the server's stream cannot (65535 channels,
// 4294967295 Hz) comes back as CA_ERROR_INVALID, as an argument of ours would,
// so every refusal counts as the file's.
bool FileRefused(int result) { return result != CA_SUCCESS && !ConnectionLost(result); }

// The name under which libcanberra opens the file that the handle holds,
// and no other.
std::string HandlePath(const RegularFile& file) { return "/proc/self/fd/" + std::to_string(file.Handle()); }

}  // namespace

CanberraPlayer::~CanberraPlayer() { Disconnect(); }

// A connection that has been lost is dropped and made anew, once, so a sound
// server that starts or restarts while the game runs is used from its next
// cue on. A new cue cuts off the one before it, so quick clicks never pile up
// sounds on each other. A cue given up on while the server held it is not
// played again on a new connection, nor replaced by the default sound. A cue
// past its time is not started, and one that the server started only then,
// after it had held it up, is stopped at once: a stopped server that goes on
// answers all it held at the same moment, long after their clicks.
// libcanberra 0.30 keeps a folder open at every cue and waits for ever on a
// pipe that no one writes to, so the file is opened here, checked to be a
// regular file, and handed on by its handle: swapping another in between
// cannot reach libcanberra. What is not a regular file gives the default
// sound, and so does a file that libcanberra refuses. The handle goes once the
// lowest libcanberra the game runs on neither keeps a folder open nor waits on
// a pipe.
void CanberraPlayer::Play(const std::string& path, std::chrono::steady_clock::time_point startBy,
                          const std::atomic<bool>& givenUp) {
  const auto wanted = [&] { return !givenUp && std::chrono::steady_clock::now() < startBy; };
  const RegularFile file(path);
  const bool playable = file.Error().isEmpty() && VersionOf(file) != unreadable_;
  for (int attempt = 0; attempt < 2 && wanted(); ++attempt) {
    if (!context_ && (!Connect() || !wanted())) return;
    ca_context_cancel(context_, kCueId);
    int result = playable ? PlayFile(file) : PlayDefault();
    if (playable && FileRefused(result) && wanted()) result = PlayDefault();
    if (result == CA_SUCCESS && !wanted()) ca_context_cancel(context_, kCueId);
    if (!ConnectionLost(result)) return;
    Disconnect();
  }
}

// libcanberra 0.30 leaves a file open each time it fails to read one, so a
// file it could not read is not handed to it again until the file changes;
// otherwise every cue would use up one more of the process's open files
// until the game can no longer read its card faces. The memory of the
// unreadable file goes once the lowest libcanberra the game runs on closes
// what it fails to read.
int CanberraPlayer::PlayFile(const RegularFile& file) {
  const int result = ca_context_play(context_, kCueId, CA_PROP_MEDIA_FILENAME, HandlePath(file).c_str(),
                                     CA_PROP_MEDIA_ROLE, kMediaRole, CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr);
  if (LeftFileOpen(result)) unreadable_ = VersionOf(file);
  return result;
}

// Where no sound theme is installed this finds nothing and is silent.
int CanberraPlayer::PlayDefault() {
  return ca_context_play(context_, kCueId, CA_PROP_EVENT_ID, kDefaultEvent, CA_PROP_MEDIA_ROLE, kMediaRole,
                         CA_PROP_CANBERRA_CACHE_CONTROL, "never", nullptr);
}

CanberraPlayer::FileVersion CanberraPlayer::VersionOf(const RegularFile& file) {
  struct stat status {};
  fstat(file.Handle(), &status);
  return {status.st_dev, status.st_ino, status.st_size,
          std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

// Only the PulseAudio driver is allowed: libcanberra's ALSA fallback writes
// its errors to the terminal when there is no sound device. The connection
// and every cue on it carry the game's name, desktop id and icon, so the
// desktop's sound settings list the cues under the game. The program names
// itself to Qt before its first cue, so the sound thread only reads them.
bool CanberraPlayer::Connect() {
  if (ca_context_create(&context_) != CA_SUCCESS) {
    context_ = nullptr;
    return false;
  }
  const QByteArray name = QCoreApplication::applicationName().toUtf8();
  const QByteArray id = QGuiApplication::desktopFileName().toUtf8();
  if (ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, name.constData(), CA_PROP_APPLICATION_ID,
                              id.constData(), CA_PROP_APPLICATION_ICON_NAME, id.constData(), nullptr) != CA_SUCCESS ||
      ca_context_set_driver(context_, "pulse") != CA_SUCCESS || ca_context_open(context_) != CA_SUCCESS) {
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
