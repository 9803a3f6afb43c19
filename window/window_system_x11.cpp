#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "window/window_system.h"

namespace zarimbo {
namespace {

// The X connection, or none on another platform. The offscreen one may
// answer for X11 as well, with no window manager to ask.
xcb_connection_t* X11Connection() {
  if (!OnX11()) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 == nullptr ? nullptr : x11->connection();
}

// The atom of the name, which the X server makes if it has none yet.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr), &std::free);
  return reply == nullptr ? xcb_atom_t{XCB_ATOM_NONE} : reply->atom;
}

// A property of 32-bit values of a window, at most `count` of them; none
// when the window has no such property.
std::vector<uint32_t> Values(xcb_connection_t* connection, xcb_window_t window, const char* name, xcb_atom_t type,
                             uint32_t count) {
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, window, Atom(connection, name), type, 0, count), nullptr),
      &std::free);
  if (reply == nullptr || reply->type != type || reply->format != 32) return {};
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

// A strip along one edge of the X screen that a panel keeps for itself.
struct Strip {
  Qt::Edge edge;
  QRect place;
};

// The strips that one window's _NET_WM_STRUT_PARTIAL reserves: how far the
// strips along the left, right, top and bottom edges reach in, then where
// each starts and ends along its edge.
std::vector<Strip> StripsOf(const std::vector<uint32_t>& strut, int width, int height) {
  const auto reach = [&](int edge) { return static_cast<int>(strut[edge]); };
  const auto from = [&](int edge) { return static_cast<int>(strut[4 + 2 * edge]); };
  const auto to = [&](int edge) { return static_cast<int>(strut[5 + 2 * edge]); };
  std::vector<Strip> strips;
  const auto add = [&](Qt::Edge edge, const QRect& place) {
    if (!place.isEmpty()) strips.push_back({edge, place});
  };
  add(Qt::LeftEdge, QRect(QPoint(0, from(0)), QPoint(reach(0) - 1, to(0))));
  add(Qt::RightEdge, QRect(QPoint(width - reach(1), from(1)), QPoint(width - 1, to(1))));
  add(Qt::TopEdge, QRect(QPoint(from(2), 0), QPoint(to(2), reach(2) - 1)));
  add(Qt::BottomEdge, QRect(QPoint(from(3), height - reach(3)), QPoint(to(3), height - 1)));
  return strips;
}

// The strips that the windows the window manager manages reserve, by
// _NET_WM_STRUT_PARTIAL or else by the older _NET_WM_STRUT, which reserves
// each edge's whole length.
std::vector<Strip> ReservedStrips(xcb_connection_t* connection, const xcb_screen_t& screen) {
  const int width = screen.width_in_pixels;
  const int height = screen.height_in_pixels;
  const std::vector<uint32_t> wholeLengths{0, uint32_t(height - 1), 0, uint32_t(height - 1),
                                           0, uint32_t(width - 1),  0, uint32_t(width - 1)};
  std::vector<Strip> strips;
  for (const uint32_t client : Values(connection, screen.root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW, 4096)) {
    std::vector<uint32_t> strut = Values(connection, client, "_NET_WM_STRUT_PARTIAL", XCB_ATOM_CARDINAL, 12);
    if (strut.size() != 12) {
      strut = Values(connection, client, "_NET_WM_STRUT", XCB_ATOM_CARDINAL, 4);
      if (strut.size() != 4) continue;
      strut.insert(strut.end(), wholeLengths.begin(), wholeLengths.end());
    }
    const std::vector<Strip> own = StripsOf(strut, width, height);
    strips.insert(strips.end(), own.begin(), own.end());
  }
  return strips;
}

// The monitor less each strip that reaches into it, cut back to the strip's
// inner side.
QRect LessStrips(QRect monitor, const std::vector<Strip>& strips) {
  for (const Strip& strip : strips) {
    if (!strip.place.intersects(monitor)) continue;
    switch (strip.edge) {
      case Qt::LeftEdge:
        monitor.setLeft(std::max(monitor.left(), strip.place.right() + 1));
        break;
      case Qt::RightEdge:
        monitor.setRight(std::min(monitor.right(), strip.place.left() - 1));
        break;
      case Qt::TopEdge:
        monitor.setTop(std::max(monitor.top(), strip.place.bottom() + 1));
        break;
      case Qt::BottomEdge:
        monitor.setBottom(std::min(monitor.bottom(), strip.place.top() - 1));
        break;
    }
  }
  return monitor;
}

// The window manager's work area, the same for every monitor; the whole
// monitor where there is none, or where the work area misses the monitor.
QRect InWorkArea(const QRect& monitor, xcb_connection_t* connection, const xcb_screen_t& screen) {
  const std::vector<uint32_t> area = Values(connection, screen.root, "_NET_WORKAREA", XCB_ATOM_CARDINAL, 4);
  if (area.size() != 4) return monitor;
  const QRect inArea = monitor & QRect(area[0], area[1], area[2], area[3]);
  return inArea.isEmpty() ? monitor : inArea;
}

// Tells when the window manager sets the _NET_FRAME_EXTENTS of a window.
class FrameWatch : public QObject, public QAbstractNativeEventFilter {
 public:
  FrameWatch(QWindow& window, xcb_atom_t extents, std::function<void()> changed)
      : QObject(&window), window_(window), extents_(extents), changed_(std::move(changed)) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
    // Qt reads the new frame as it handles the same event, after this.
    if (property->window == window_.winId() && property->atom == extents_) {
      QMetaObject::invokeMethod(this, changed_, Qt::QueuedConnection);
    }
    return false;
  }

 private:
  QWindow& window_;
  const xcb_atom_t extents_;
  const std::function<void()> changed_;
};

}  // namespace

// Qt gives each monitor's area whole on an X screen of several monitors,
// since the one work area there is for all of them; a strip is known for
// the monitor it lies on. Reasoned in the X server's pixels, which Qt scales.
QRect FreeArea(const QScreen& screen) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return screen.availableGeometry();
  const xcb_screen_t& root = *xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const QRect monitor = screen.geometry();
  const qreal scale = screen.devicePixelRatio();
  const QRect native(monitor.topLeft(), monitor.size() * scale);
  const QRect free = LessStrips(InWorkArea(native, connection, root), ReservedStrips(connection, root));
  const QRect scaled(monitor.topLeft() + (free.topLeft() - monitor.topLeft()) / scale, free.size() / scale);
  return scaled & screen.availableGeometry();
}

void WhenFrameChanges(QWindow& window, std::function<void()> changed) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr) return;
  new FrameWatch(window, Atom(connection, "_NET_FRAME_EXTENTS"), std::move(changed));
}

}  // namespace zarimbo
