// How long a window on the X screen named by $DISPLAY takes from a key press
// or a click to the frame it paints in answer.
//
//   input_to_frame WINDOW RUNS key [ctrl+]LETTER
//   input_to_frame WINDOW RUNS click X Y
//       gives the window the input focus, then RUNS times: waits until the
//       window has drawn nothing for a while, types the key (or clicks at
//       X,Y of the window) through the XTEST extension, and prints the
//       milliseconds from the input to the last drawing of the frame that
//       followed, one run a line
//
// The X server reports every drawing into the window through the DAMAGE
// extension, as it happens; a frame ends where the window falls quiet. The
// times are taken where the reports are read, so a frame is late by the
// round trip of one event at most.
#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

// A window that draws nothing for this long has finished its frame. Qt
// flushes a frame in one go, well inside it.
constexpr auto kQuiet = std::chrono::milliseconds(150);
// An answer that takes longer than this has failed.
constexpr auto kAnswerLimit = std::chrono::seconds(10);
constexpr xcb_keysym_t kControlL = 0xffe3;
constexpr xcb_button_t kLeftButton = 1;

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "input_to_frame: %s\n", message.c_str());
  std::exit(2);
}

long ToNumber(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 0);
  if (end == text || *end != '\0') Fail(std::string("not a number: ") + text);
  return value;
}

struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// The input the runs make: a key, with Control held or not, or a click at a
// point of the window.
struct Input {
  bool click = false;
  bool control = false;
  xcb_keysym_t keysym = 0;
  int x = 0;
  int y = 0;
};

class Display {
 public:
  explicit Display(xcb_window_t window) : connection_(xcb_connect(nullptr, nullptr)), window_(window) {
    if (xcb_connection_has_error(connection_)) Fail("cannot reach the X display");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    Require(&xcb_damage_id, "DAMAGE");
    Require(&xcb_test_id, "XTEST");
    // The version must be asked before any other request of the extension.
    Reply<xcb_damage_query_version_reply_t>(xcb_damage_query_version_reply(
        connection_, xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    damageEvent_ = xcb_get_extension_data(connection_, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    const xcb_damage_damage_t damage = xcb_generate_id(connection_);
    CheckDone(xcb_damage_create_checked(connection_, damage, window_, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES),
              "cannot watch the window's drawing");
    CheckDone(xcb_set_input_focus_checked(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window_, XCB_CURRENT_TIME),
              "cannot give the window the input focus");
  }
  ~Display() { xcb_disconnect(connection_); }
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // Reads drawing reports until the window has been quiet for kQuiet; gives
  // the time of the last one, if any came.
  std::optional<Clock::time_point> LastDrawingBeforeQuiet() {
    std::optional<Clock::time_point> last;
    const auto deadline = Clock::now() + kAnswerLimit;
    for (auto quietFrom = Clock::now(); Clock::now() - quietFrom < kQuiet;) {
      if (Clock::now() > deadline) Fail("the window never came to rest");
      if (!WaitForEvent(quietFrom + kQuiet)) continue;
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        if ((event->response_type & 0x7f) == damageEvent_) last = quietFrom = Clock::now();
        std::free(event);
      }
      if (xcb_connection_has_error(connection_)) Fail("the X connection broke");
    }
    return last;
  }

  // Sends the input and says when it went out.
  Clock::time_point Send(const Input& input) {
    if (input.click) {
      const auto where = Reply<xcb_translate_coordinates_reply_t>(xcb_translate_coordinates_reply(
          connection_, xcb_translate_coordinates(connection_, window_, root_, input.x, input.y), nullptr));
      if (!where) Fail("cannot find the window on the screen");
      Fake(XCB_MOTION_NOTIFY, 0, where->dst_x, where->dst_y);
      xcb_flush(connection_);
      const auto sent = Clock::now();
      Fake(XCB_BUTTON_PRESS, kLeftButton);
      Fake(XCB_BUTTON_RELEASE, kLeftButton);
      xcb_flush(connection_);
      return sent;
    }
    const xcb_keycode_t control = Keycode(kControlL);
    const xcb_keycode_t key = Keycode(input.keysym);
    if (input.control) Fake(XCB_KEY_PRESS, control);
    xcb_flush(connection_);
    const auto sent = Clock::now();
    Fake(XCB_KEY_PRESS, key);
    Fake(XCB_KEY_RELEASE, key);
    if (input.control) Fake(XCB_KEY_RELEASE, control);
    xcb_flush(connection_);
    return sent;
  }

 private:
  void Require(xcb_extension_t* extension, const char* name) {
    const xcb_query_extension_reply_t* present = xcb_get_extension_data(connection_, extension);
    if (present == nullptr || !present->present) Fail(std::string("the X server has no ") + name + " extension");
  }

  void CheckDone(xcb_void_cookie_t cookie, const char* failure) {
    if (Reply<xcb_generic_error_t> error{xcb_request_check(connection_, cookie)}) Fail(failure);
  }

  void Fake(uint8_t type, uint8_t detail, int16_t x = 0, int16_t y = 0) {
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? root_ : XCB_NONE, x, y,
                        0);
  }

  // The first key that types the keysym without a modifier.
  xcb_keycode_t Keycode(xcb_keysym_t keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto map = Reply<xcb_get_keyboard_mapping_reply_t>(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, static_cast<uint8_t>(count)), nullptr));
    if (!map) Fail("cannot read the keyboard map");
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    for (int i = 0; i < count; ++i) {
      if (syms[i * map->keysyms_per_keycode] == keysym) return static_cast<xcb_keycode_t>(setup->min_keycode + i);
    }
    Fail("no key types the keysym " + std::to_string(keysym));
  }

  // Waits until an event can be read or the time comes; says which.
  bool WaitForEvent(Clock::time_point until) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    pollfd watch{xcb_get_file_descriptor(connection_), POLLIN, 0};
    return poll(&watch, 1, static_cast<int>(std::max<long long>(left, 0))) > 0;
  }

  xcb_connection_t* connection_;
  xcb_window_t window_;
  xcb_window_t root_ = XCB_NONE;
  uint8_t damageEvent_ = 0;
};

Input ReadInput(int argc, char** argv) {
  Input input;
  const std::string kind = argv[0];
  if (kind == "click" && argc == 3) {
    input.click = true;
    input.x = static_cast<int>(ToNumber(argv[1]));
    input.y = static_cast<int>(ToNumber(argv[2]));
    return input;
  }
  if (kind == "key" && argc == 2) {
    std::string key = argv[1];
    const std::string control = "ctrl+";
    input.control = key.rfind(control, 0) == 0;
    if (input.control) key.erase(0, control.size());
    if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') {
      input.keysym = static_cast<xcb_keysym_t>(key[0]);
      return input;
    }
  }
  Fail("give key [ctrl+]LETTER or click X Y");
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 5) Fail("usage: input_to_frame WINDOW RUNS key [ctrl+]LETTER | WINDOW RUNS click X Y");
  const auto window = static_cast<xcb_window_t>(ToNumber(argv[1]));
  const long runs = ToNumber(argv[2]);
  const Input input = ReadInput(argc - 3, argv + 3);
  Display display(window);
  for (long run = 0; run < runs; ++run) {
    display.LastDrawingBeforeQuiet();
    const auto sent = display.Send(input);
    const auto drawn = display.LastDrawingBeforeQuiet();
    if (!drawn) Fail("the window drew nothing in answer");
    std::printf("%.3f\n", Milliseconds(*drawn - sent).count());
    std::fflush(stdout);
  }
  return 0;
}
