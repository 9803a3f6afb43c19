// Looks at the X screen named by $DISPLAY on behalf of the end-to-end tests,
// which have no other way to see what the game drew, and speaks to windows
// the way a window manager would.
//
//   screen_probe pixel X,Y...                 colour of each point, RRGGBB
//   screen_probe save FILE [X Y W H]          the screen, or a part, as PNG
//   screen_probe cards FACES X Y              the card seen in each place
//   screen_probe text X Y W H CAPTION...      which caption the label shows
//   screen_probe close WINDOW                 asks a window to close
//   screen_probe minimise WINDOW HOW          asks for a window minimised
//   screen_probe box RRGGBB                   where the pixels of a colour lie
//   screen_probe lines X Y W H                the lines of dark text in a part
//   screen_probe differs FILE X Y             how much differs from a picture
//   screen_probe table FACES X Y BARE CARD... [X,Y,W,H]
//                                             the table against a drawn one
//
// X Y of "cards" and "table" is the top-left corner of the table; FACES is a
// folder of card1.gif..card52.gif. "cards" prints 29 numbers, the pyramid
// slots 0..27 and then the stock place, each the number of the face seen
// there or 0 for none. "text" prints the 1-based number of the caption the
// label at X Y W H shows, or 0 for none of them, and each caption's
// difference on stderr. "box" prints X Y W H of the smallest rectangle that
// holds every pixel of the colour, and fails when there is none. "lines"
// prints TOP HEIGHT LEFT RIGHT, relative to the part, for each band of rows
// that hold dark pixels, as the lines of a text on a light background make
// them, from the top down; RIGHT is one past the band's last dark pixel.
// "differs" prints how many pixels of the screen differ from the picture
// in FILE laid with its top-left corner at X Y. "table"
// takes BARE, a picture of the table with no card on it, lays the 29 cards
// given (numbers as "cards" prints them) on it as the game stacks them, and
// prints how many pixels of the screen's table differ from it, with the
// first difference on stderr; a part X,Y,W,H of the table given after the
// cards is left out.

#include <xcb/xcb.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

#include "window/label_font.h"

namespace {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 95;
constexpr int kPyramidSlots = 28;
constexpr int kRows = 7;
// Where a row lies over the row above, only this strip of the covered card
// stays in sight.
constexpr int kUncoveredStrip = 24;
// Mean difference per colour channel below which a place shows a face. The
// game draws a face exactly as the probe does; faces of one rank in two suits
// of one colour differ by little more than half a step.
constexpr double kSameFace = 0.25;

// The game's focus frame covers this much of a face along its edges: the
// border and the blank margin inside it, the same on every face, so a face
// is told by what lies within.
constexpr int kFocusFrameWidth = 2;

// The same for the label: the probe draws a caption with the same fonts on the
// same machine as the game, so the one it shows matches to the pixel.
constexpr double kSameCaption = 1.0;

const QPoint kStockPlace{88, 8};

QPoint SlotCorner(int slot) {
  int row = 1;
  int first = 0;
  while (slot >= first + row) {
    first += row;
    ++row;
  }
  const int column = slot - first + 1;
  const int leftTwips = 3840 - 600 * (row - 1) + 1200 * (column - 1);
  const int topTwips = 600 + 360 * (row - 1);
  return {leftTwips / 15, topTwips / 15};
}

bool InBottomRow(int slot) { return slot >= kPyramidSlots - kRows; }

// The whole X screen, over every monitor on it, in root window coordinates:
// a screen grabs from its own corner.
QImage GrabScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  const QRect all = screen->virtualGeometry();
  const QPoint from = all.topLeft() - screen->geometry().topLeft();
  return screen->grabWindow(0, from.x(), from.y(), all.width(), all.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

[[noreturn]] void Fail(const QString& message) {
  std::fprintf(stderr, "screen_probe: %s\n", qUtf8Printable(message));
  std::exit(2);
}

int ToInt(const QString& text) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok) Fail(QStringLiteral("not a number: %1").arg(text));
  return value;
}

// Mean absolute difference per channel between what the screen shows and a
// picture of the same size, over the picture's opaque pixels in the rows
// [0, rows), leaving out a margin of the given width along its edges: where
// a picture is transparent, whatever lies under it shows.
double Difference(const QImage& seen, const QImage& picture, int rows, int margin) {
  long long sum = 0;
  long long pixels = 0;
  const int bottom = rows == picture.height() ? rows - margin : rows;
  for (int y = margin; y < bottom; ++y) {
    const auto* ps = reinterpret_cast<const QRgb*>(seen.constScanLine(y));
    const auto* pp = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = margin; x < picture.width() - margin; ++x) {
      if (qAlpha(pp[x]) != 255) continue;
      ++pixels;
      sum += std::abs(qRed(ps[x]) - qRed(pp[x])) + std::abs(qGreen(ps[x]) - qGreen(pp[x])) +
             std::abs(qBlue(ps[x]) - qBlue(pp[x]));
    }
  }
  return pixels == 0 ? std::numeric_limits<double>::max() : static_cast<double>(sum) / (3.0 * pixels);
}

// A face as the game draws it into a card place: stretched to the place, in
// the premultiplied format the game's window paints in, so that the smoothing
// rounds alike.
QImage FaceAsDrawn(const QString& file) {
  const QImage face(file, "gif");
  if (face.isNull()) Fail(QStringLiteral("cannot read %1").arg(file));
  QImage drawn(kCardWidth, kCardHeight, QImage::Format_ARGB32_Premultiplied);
  drawn.fill(Qt::transparent);
  QPainter painter(&drawn);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(drawn.rect(), face);
  return drawn;
}

// Where a card place's top-left corner lies on the table: a pyramid slot
// 0..27, or the stock place.
QPoint PlaceCorner(int place) { return place == kPyramidSlots ? kStockPlace : SlotCorner(place); }

QString Hex(QRgb colour) { return QStringLiteral("%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0')).toUpper(); }

int Pixel(const QStringList& args) {
  const QImage screen = GrabScreen();
  QTextStream out(stdout);
  for (const QString& point : args) {
    const QStringList xy = point.split(',');
    if (xy.size() != 2) Fail(QStringLiteral("not a point X,Y: %1").arg(point));
    const QPoint p(ToInt(xy[0]), ToInt(xy[1]));
    if (!screen.rect().contains(p)) Fail(QStringLiteral("off the screen: %1").arg(point));
    out << Hex(screen.pixel(p)) << '\n';
  }
  return 0;
}

int Save(const QStringList& args) {
  if (args.size() != 1 && args.size() != 5) Fail(QStringLiteral("save FILE [X Y W H]"));
  QImage picture = GrabScreen();
  if (args.size() == 5) {
    picture = picture.copy(ToInt(args[1]), ToInt(args[2]), ToInt(args[3]), ToInt(args[4]));
  }
  if (!picture.save(args[0], "PNG")) Fail(QStringLiteral("cannot write %1").arg(args[0]));
  return 0;
}

int Cards(const QStringList& args) {
  if (args.size() != 3) Fail(QStringLiteral("cards FACES X Y"));
  const QDir faces(args[0]);
  const QPoint origin(ToInt(args[1]), ToInt(args[2]));
  std::vector<QImage> drawn;
  for (int number = 1; number <= 52; ++number) {
    drawn.push_back(FaceAsDrawn(faces.filePath(QStringLiteral("card%1.gif").arg(number))));
  }
  const QImage screen = GrabScreen();
  QTextStream out(stdout);
  for (int place = 0; place <= kPyramidSlots; ++place) {
    const QPoint corner = origin + PlaceCorner(place);
    const QImage seen = screen.copy(QRect(corner, QSize(kCardWidth, kCardHeight)));
    const int rows = place == kPyramidSlots || InBottomRow(place) ? kCardHeight : kUncoveredStrip;
    int best = 0;
    double bestDifference = std::numeric_limits<double>::max();
    for (int number = 1; number <= 52; ++number) {
      const double difference = Difference(seen, drawn[number - 1], rows, kFocusFrameWidth);
      if (difference < bestDifference) {
        bestDifference = difference;
        best = number;
      }
    }
    out << (bestDifference < kSameFace ? best : 0) << (place == kPyramidSlots ? '\n' : ' ');
  }
  return 0;
}

// The label as the game's label font would show the caption: light yellow
// on the table green, centred at the top.
QImage Caption(const QString& text, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(QColor(0, 128, 0));
  QPainter painter(&image);
  painter.setFont(zarimbo::LabelFont(text));
  painter.setPen(QColor(255, 255, 128));
  painter.drawText(image.rect(), Qt::AlignHCenter | Qt::AlignTop, text);
  return image;
}

int Text(const QStringList& args) {
  if (args.size() < 5) Fail(QStringLiteral("text X Y W H CAPTION..."));
  const QRect area(ToInt(args[0]), ToInt(args[1]), ToInt(args[2]), ToInt(args[3]));
  const QImage seen = GrabScreen().copy(area);
  int best = 0;
  double bestDifference = std::numeric_limits<double>::max();
  for (int i = 4; i < args.size(); ++i) {
    const double difference = Difference(seen, Caption(args[i], area.size()), area.height(), 0);
    std::fprintf(stderr, "%-20s %.2f\n", qUtf8Printable(args[i]), difference);
    if (difference < bestDifference) {
      bestDifference = difference;
      best = i - 3;
    }
  }
  std::printf("%d\n", bestDifference < kSameCaption ? best : 0);
  return 0;
}

int Box(const QStringList& args) {
  if (args.size() != 1) Fail(QStringLiteral("box RRGGBB"));
  bool ok = false;
  const QRgb colour = args[0].toUInt(&ok, 16);
  if (!ok || args[0].size() != 6) Fail(QStringLiteral("not a colour RRGGBB: %1").arg(args[0]));
  const QImage screen = GrabScreen();
  QRect box;
  for (int y = 0; y < screen.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(screen.constScanLine(y));
    for (int x = 0; x < screen.width(); ++x) {
      if ((line[x] & 0xffffff) == colour) box |= QRect(x, y, 1, 1);
    }
  }
  if (box.isEmpty()) return 1;
  std::printf("%d %d %d %d\n", box.x(), box.y(), box.width(), box.height());
  return 0;
}

// Dark enough to be a text's ink rather than its light background or the
// grey edges around it.
bool Dark(QRgb pixel) { return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < 0x80; }

int Lines(const QStringList& args) {
  if (args.size() != 4) Fail(QStringLiteral("lines X Y W H"));
  const QImage part = GrabScreen().copy(ToInt(args[0]), ToInt(args[1]), ToInt(args[2]), ToInt(args[3]));
  int top = -1;
  int left = part.width();
  int right = 0;
  for (int y = 0; y <= part.height(); ++y) {
    int rowLeft = part.width();
    int rowRight = 0;
    for (int x = 0; y < part.height() && x < part.width(); ++x) {
      if (!Dark(part.pixel(x, y))) continue;
      rowLeft = std::min(rowLeft, x);
      rowRight = x + 1;
    }
    if (rowRight > 0) {
      if (top < 0) top = y;
      left = std::min(left, rowLeft);
      right = std::max(right, rowRight);
    } else if (top >= 0) {
      std::printf("%d %d %d %d\n", top, y - top, left, right);
      top = -1;
      left = part.width();
      right = 0;
    }
  }
  return 0;
}

int Differs(const QStringList& args) {
  if (args.size() != 3) Fail(QStringLiteral("differs FILE X Y"));
  const QImage picture = QImage(args[0]).convertToFormat(QImage::Format_RGB32);
  if (picture.isNull()) Fail(QStringLiteral("cannot read %1").arg(args[0]));
  const QImage seen = GrabScreen().copy(QRect(QPoint(ToInt(args[1]), ToInt(args[2])), picture.size()));
  long long differing = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) differing += seen.pixel(x, y) != picture.pixel(x, y);
  }
  std::printf("%lld\n", differing);
  return 0;
}

// The table as the game draws the cards given on the bare table: each face
// into its place, the pyramid from slot 0 up, so that a row lies over the
// row above, then the stock place.
QImage LaidTable(const QDir& faces, const QImage& bare, const QStringList& cards) {
  QImage table = bare.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&table);
  for (int place = 0; place <= kPyramidSlots; ++place) {
    const int number = ToInt(cards[place]);
    if (number < 0 || number > 52) Fail(QStringLiteral("not a card: %1").arg(number));
    if (number == 0) continue;
    painter.drawImage(PlaceCorner(place), FaceAsDrawn(faces.filePath(QStringLiteral("card%1.gif").arg(number))));
  }
  return table;
}

QRect ToRect(const QString& text) {
  const QStringList parts = text.split(',');
  if (parts.size() != 4) Fail(QStringLiteral("not a rectangle X,Y,W,H: %1").arg(text));
  return {ToInt(parts[0]), ToInt(parts[1]), ToInt(parts[2]), ToInt(parts[3])};
}

int Table(const QStringList& args) {
  constexpr int kCardsFrom = 4;
  constexpr int kCardsEnd = kCardsFrom + kPyramidSlots + 1;
  if (args.size() != kCardsEnd && args.size() != kCardsEnd + 1) {
    Fail(QStringLiteral("table FACES X Y BARE CARD*29 [X,Y,W,H]"));
  }
  const QImage bare(args[3]);
  if (bare.isNull()) Fail(QStringLiteral("cannot read %1").arg(args[3]));
  const QImage expected = LaidTable(QDir(args[0]), bare, args.mid(kCardsFrom, kCardsEnd - kCardsFrom));
  const QRect leftOut = args.size() > kCardsEnd ? ToRect(args[kCardsEnd]) : QRect();
  const QPoint origin(ToInt(args[1]), ToInt(args[2]));
  const QImage seen = GrabScreen().copy(QRect(origin, expected.size()));
  long long differing = 0;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (leftOut.contains(x, y)) continue;
      const QRgb s = seen.pixel(x, y);
      const QRgb e = expected.pixel(x, y);
      if (s == e) continue;
      if (differing++ == 0) {
        std::fprintf(stderr, "first difference at %d,%d of the table: %s, not %s\n", x, y, qPrintable(Hex(s)),
                     qPrintable(Hex(e)));
      }
    }
  }
  std::printf("%lld\n", differing);
  return 0;
}

// The X connection, and a client message of 32-bit words to a window.
struct X11 {
  xcb_connection_t* connection = nullptr;

  X11() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) Fail(QStringLiteral("not on an X display"));
    connection = x11->connection();
  }

  xcb_atom_t Atom(const char* name) const {
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (reply == nullptr) Fail(QStringLiteral("cannot intern %1").arg(QLatin1String(name)));
    const xcb_atom_t result = reply->atom;
    std::free(reply);
    return result;
  }

  // Sends the message about `window` to `to`, with the event mask given,
  // and waits until the server has taken it.
  void Send(xcb_window_t to, uint32_t mask, xcb_window_t window, const char* type,
            std::initializer_list<uint32_t> words) const {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(type);
    std::copy(words.begin(), words.end(), event.data.data32);
    xcb_send_event(connection, 0, to, mask, reinterpret_cast<const char*>(&event));
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  }

  xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root; }
};

xcb_window_t ToWindow(const QString& text) {
  bool ok = false;
  const xcb_window_t window = text.toUInt(&ok, 0);
  if (!ok) Fail(QStringLiteral("not a window id: %1").arg(text));
  return window;
}

// What a window manager sends when the close box is pressed.
int Close(const QStringList& args) {
  if (args.size() != 1) Fail(QStringLiteral("close WINDOW"));
  const X11 x11;
  const xcb_window_t window = ToWindow(args[0]);
  x11.Send(window, XCB_EVENT_MASK_NO_EVENT, window, "WM_PROTOCOLS", {x11.Atom("WM_DELETE_WINDOW"), XCB_CURRENT_TIME});
  return 0;
}

// What a pager or a task bar sends to have a window minimised, by either of
// the two ways there are: the ICCCM's WM_CHANGE_STATE to the iconic state,
// or EWMH's _NET_WM_STATE with _NET_WM_STATE_HIDDEN added.
int Minimise(const QStringList& args) {
  if (args.size() != 2) Fail(QStringLiteral("minimise WINDOW iconify|hidden"));
  const X11 x11;
  const xcb_window_t window = ToWindow(args[0]);
  constexpr uint32_t kToWindowManager = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  constexpr uint32_t kIconicState = 3;
  constexpr uint32_t kAdd = 1;
  constexpr uint32_t kFromPager = 2;
  if (args[1] == QLatin1String("iconify")) {
    x11.Send(x11.Root(), kToWindowManager, window, "WM_CHANGE_STATE", {kIconicState});
  } else if (args[1] == QLatin1String("hidden")) {
    x11.Send(x11.Root(), kToWindowManager, window, "_NET_WM_STATE",
             {kAdd, x11.Atom("_NET_WM_STATE_HIDDEN"), 0, kFromPager});
  } else {
    Fail(QStringLiteral("not a way to minimise: %1").arg(args[1]));
  }
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // The probe reads the real screen, never an offscreen one the tests'
  // environment might ask for.
  qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  QStringList args = QGuiApplication::arguments().mid(1);
  if (args.isEmpty())
    Fail(QStringLiteral("pixel | save | cards | text | close | minimise | box | lines | differs | table"));
  const QString command = args.takeFirst();
  if (command == QLatin1String("pixel")) return Pixel(args);
  if (command == QLatin1String("save")) return Save(args);
  if (command == QLatin1String("cards")) return Cards(args);
  if (command == QLatin1String("text")) return Text(args);
  if (command == QLatin1String("close")) return Close(args);
  if (command == QLatin1String("minimise")) return Minimise(args);
  if (command == QLatin1String("box")) return Box(args);
  if (command == QLatin1String("lines")) return Lines(args);
  if (command == QLatin1String("differs")) return Differs(args);
  if (command == QLatin1String("table")) return Table(args);
  Fail(QStringLiteral("unknown command %1").arg(command));
}
