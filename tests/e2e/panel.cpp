// A desktop panel for the end-to-end tests: a dock window along one edge of
// the X screen that DISPLAY names, which reserves its strip of the screen as
// a task bar does, by _NET_WM_STRUT_PARTIAL (and the older _NET_WM_STRUT).
//
//   panel top|bottom|left|right X Y W H
//
// The panel lies at X Y, W by H pixels, and reserves the strip from the edge
// named to its far side, along its own length only. It prints "ready" once
// it is mapped there and runs until it is killed.

#include <xcb/xcb.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

[[noreturn]] void Fail(const std::string& message) {
  std::fprintf(stderr, "panel: %s\n", message.c_str());
  std::exit(2);
}

int ToInt(const char* text) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 0 || value > 65535) Fail(std::string("not a number: ") + text);
  return static_cast<int>(value);
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
  if (reply == nullptr) Fail(std::string("cannot intern ") + name);
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// The twelve numbers of _NET_WM_STRUT_PARTIAL for a panel at the rectangle
// given on a screen of the size given: left, right, top and bottom widths,
// then the start and end of each along its edge.
std::array<uint32_t, 12> Strut(const std::string& edge, int x, int y, int width, int height, int screenWidth,
                               int screenHeight) {
  std::array<uint32_t, 12> strut{};
  const auto along = [&](int index, int from, int length) {
    strut[4 + 2 * index] = from;
    strut[5 + 2 * index] = from + length - 1;
  };
  if (edge == "left") {
    strut[0] = x + width;
    along(0, y, height);
  } else if (edge == "right") {
    strut[1] = screenWidth - x;
    along(1, y, height);
  } else if (edge == "top") {
    strut[2] = y + height;
    along(2, x, width);
  } else if (edge == "bottom") {
    strut[3] = screenHeight - y;
    along(3, x, width);
  } else {
    Fail("not an edge: " + edge);
  }
  return strut;
}

// Whether the window is mapped with its top-left corner at X Y of the screen.
bool AtPlace(xcb_connection_t* connection, xcb_window_t window, const xcb_screen_t& screen, int x, int y) {
  const std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> attributes(
      xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr), &std::free);
  const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> corner(
      xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, screen.root, 0, 0),
                                      nullptr),
      &std::free);
  return attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE && corner != nullptr &&
         corner->dst_x == x && corner->dst_y == y;
}

}  // namespace

// Whether the window manager lists the window among its clients, which is
// where a program reads the strips that panels reserve.
bool Listed(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection, 0, root, Atom(connection, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096);
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  if (reply == nullptr || reply->format != 32) return false;
  const auto* clients = static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  for (int i = 0; i < count; ++i) {
    if (clients[i] == window) return true;
  }
  return false;
}

int main(int argc, char* argv[]) {
  if (argc != 6) Fail("usage: panel top|bottom|left|right X Y W H");
  const std::string edge = argv[1];
  const int x = ToInt(argv[2]);
  const int y = ToInt(argv[3]);
  const int width = ToInt(argv[4]);
  const int height = ToInt(argv[5]);

  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) Fail("cannot open the display");
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const std::array<uint32_t, 12> strut =
      Strut(edge, x, y, width, height, screen->width_in_pixels, screen->height_in_pixels);

  const xcb_window_t window = xcb_generate_id(connection);
  const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, x, y, width, height, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, values);
  const auto cardinals = [&](const char* name, const uint32_t* data, uint32_t count) {
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, name), XCB_ATOM_CARDINAL, 32, count,
                        data);
  };
  const xcb_atom_t dock = Atom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                      32, 1, &dock);
  cardinals("_NET_WM_STRUT_PARTIAL", strut.data(), strut.size());
  cardinals("_NET_WM_STRUT", strut.data(), 4);
  const uint32_t allDesktops = 0xffffffff;
  cardinals("_NET_WM_DESKTOP", &allDesktops, 1);
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 5, "panel");
  // Its place and size as the user's own, which window managers keep to
  // rather than placing the window where they see fit.
  constexpr uint32_t kUserPlace = 1 | 2;
  constexpr uint32_t kFixedSize = 16 | 32;
  const uint32_t sizeHints[18] = {kUserPlace | kFixedSize, uint32_t(x),      uint32_t(y),
                                  uint32_t(width),         uint32_t(height), uint32_t(width),
                                  uint32_t(height),        uint32_t(width),  uint32_t(height)};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                      18, sizeHints);
  // The list of clients changes on the root window.
  const uint32_t rootEvents[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
  xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, rootEvents);
  xcb_map_window(connection, window);
  xcb_flush(connection);

  // Ready once mapped at its place and listed among the window manager's
  // clients: a window manager may frame the panel or move it before it maps
  // it, and lists it only after, and a loaded machine shows the gap.
  bool ready = false;
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const uint8_t type = event->response_type & 0x7f;
    if (!ready && (type == XCB_MAP_NOTIFY || type == XCB_CONFIGURE_NOTIFY || type == XCB_PROPERTY_NOTIFY) &&
        AtPlace(connection, window, *screen, x, y) && Listed(connection, screen->root, window)) {
      ready = true;
      std::printf("ready\n");
      std::fflush(stdout);
    }
    std::free(event);
  }
  return 0;
}
