// Watches one pixel of the X screen named by $DISPLAY, to tell when a window
// has drawn itself there.
//
//   first_frame launch X Y RRGGBB -- PROGRAM [ARG...]
//       starts the program; once the pixel at X,Y shows the colour, prints
//       the milliseconds since its start and the CPU milliseconds its threads
//       had used by then, and ends it
//   first_frame wait X Y RRGGBB SECONDS
//   first_frame wait-not X Y RRGGBB SECONDS
//       returns once the pixel shows the colour, or something else
//
// It asks the server for the pixel every millisecond: a program drawing its
// first frame is slowed alike whichever program it is, and the answer is
// late by a millisecond at most.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollGap = std::chrono::milliseconds(1);
// A start-up that takes longer than this has failed.
constexpr auto kLaunchLimit = std::chrono::seconds(20);

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "first_frame: %s\n", message.c_str());
  std::exit(2);
}

int ToInt(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 0);
  if (end == text || *end != '\0') Fail(std::string("not a number: ") + text);
  return static_cast<int>(value);
}

class Screen {
 public:
  Screen() : connection_(xcb_connect(nullptr, nullptr)) {
    if (xcb_connection_has_error(connection_)) Fail("cannot reach the X display");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
  }
  ~Screen() { xcb_disconnect(connection_); }
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  // The colour at x,y as RRGGBB, read from the server's own copy of the
  // screen.
  std::uint32_t Pixel(int x, int y) const {
    const auto cookie = xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<int16_t>(x),
                                      static_cast<int16_t>(y), 1, 1, ~0U);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection_, cookie, nullptr);
    if (reply == nullptr) Fail("the server gave no picture of the point");
    std::uint32_t value = 0;
    std::memcpy(&value, xcb_get_image_data(reply), std::min<int>(sizeof value, xcb_get_image_data_length(reply)));
    std::free(reply);
    return value & 0xffffffU;
  }

 private:
  xcb_connection_t* connection_;
  xcb_window_t root_;
};

struct Watch {
  int x;
  int y;
  std::uint32_t colour;
};

Watch ReadWatch(char** argv) {
  return {ToInt(argv[0]), ToInt(argv[1]), static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 16))};
}

// Polls until the pixel is (or, with `equal` false, is not) the colour, or
// the deadline passes; says whether it happened in time.
bool WaitFor(const Screen& screen, const Watch& watch, bool equal, Clock::time_point deadline) {
  for (;;) {
    if ((screen.Pixel(watch.x, watch.y) == watch.colour) == equal) return true;
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollGap);
  }
}

// The program's standard output goes to standard error, so this tool's own
// output holds the figure alone.
pid_t Spawn(char** argv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) Fail(std::string("cannot start ") + argv[0] + ": " + std::strerror(error));
  return pid;
}

// CPU time of all the threads of a running process, from the scheduler's
// own nanosecond count.
double CpuMilliseconds(pid_t pid) {
  long long nanoseconds = 0;
  std::error_code error;
  for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long onCpu = 0;
    if (schedstat >> onCpu) nanoseconds += onCpu;
  }
  return static_cast<double>(nanoseconds) / 1e6;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
}

int Launch(const Watch& watch, char** program) {
  const Screen screen;
  // A window left over from an earlier run would be taken for this one's.
  if (!WaitFor(screen, watch, false, Clock::now() + kLaunchLimit)) Fail("the point is already showing the colour");
  const auto start = Clock::now();
  const pid_t pid = Spawn(program);
  const bool drawn = WaitFor(screen, watch, true, start + kLaunchLimit);
  const auto end = Clock::now();
  const double cpu = CpuMilliseconds(pid);
  Stop(pid);
  if (!drawn) Fail(std::string(program[0]) + " drew nothing at the point");
  std::printf("%.3f %.3f\n", std::chrono::duration<double, std::milli>(end - start).count(), cpu);
  return 0;
}

int Wait(const Watch& watch, bool equal, int seconds) {
  const Screen screen;
  return WaitFor(screen, watch, equal, Clock::now() + std::chrono::seconds(seconds)) ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string usage = "launch X Y RRGGBB -- PROGRAM... | wait X Y RRGGBB SECONDS | wait-not X Y RRGGBB SECONDS";
  if (argc < 6) Fail(usage);
  const std::string command = argv[1];
  const Watch watch = ReadWatch(argv + 2);
  if (command == "launch" && std::strcmp(argv[5], "--") == 0 && argc > 6) return Launch(watch, argv + 6);
  if (command == "wait" && argc == 6) return Wait(watch, true, ToInt(argv[5]));
  if (command == "wait-not" && argc == 6) return Wait(watch, false, ToInt(argv[5]));
  Fail(usage);
}
