#include "heart_icon.h"

#include <cmath>
#include <numbers>

namespace zarimbo::artwork {

namespace {

struct Point {
  double x;
  double y;
};

// The well-known parametric heart x = 16 sin^3 t, y = 13 cos t - 5 cos 2t -
// 2 cos 3t - cos 4t (y upwards): 32 across, from its tip at -17 to the top
// of its lobes at about 11.92. Its notch is deep enough to read as a heart
// even at 16 pixels.
constexpr double kHeartWidth = 32;
constexpr double kHeartTop = 11.92;
constexpr double kHeartHeight = kHeartTop + 17;

std::vector<Point> HeartOutline() {
  constexpr int kSteps = 720;
  std::vector<Point> outline;
  for (int i = 0; i < kSteps; ++i) {
    const double t = 2 * std::numbers::pi * i / kSteps;
    const double s = std::sin(t);
    outline.push_back({16 * s * s * s, 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t)});
  }
  return outline;
}

// Even-odd rule: a ray to the right crosses the outline an odd number of
// times from inside.
bool Inside(const std::vector<Point>& outline, Point p) {
  bool inside = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Point& a = outline[i];
    const Point& b = outline[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

// Scale and offsets that put the heart with its shadow in the square, one
// pixel to spare across and centred from top to bottom.
struct Placement {
  double scale;
  double left;
  double top;
};

Placement PlaceHeart(int size, int shadow) {
  const double scale = (size - shadow - 1) / kHeartWidth;
  return {scale, 0.5, (size - shadow - kHeartHeight * scale) / 2.0};
}

}  // namespace

IconImage DrawHeartIcon(int size) {
  // The shadow grows with the icon so it stays visible but never heavy.
  const int shadow = size >= 32 ? 2 : 1;
  const Placement place = PlaceHeart(size, shadow);
  const std::vector<Point> outline = HeartOutline();
  const auto covers = [&](int x, int y) {
    if (x < 0 || y < 0) return false;
    const Point p{(x + 0.5 - place.left) / place.scale - kHeartWidth / 2,
                  kHeartTop - (y + 0.5 - place.top) / place.scale};
    return Inside(outline, p);
  };
  IconImage icon;
  icon.size = size;
  icon.colour.assign(static_cast<std::size_t>(size) * size, kVgaBlack);
  icon.transparent.assign(icon.colour.size(), true);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const bool heart = covers(x, y);
      if (!heart && !covers(x - shadow, y - shadow)) continue;
      const std::size_t i = static_cast<std::size_t>(y) * size + x;
      icon.colour[i] = heart ? kVgaRed : kVgaGrey;
      icon.transparent[i] = false;
    }
  }
  return icon;
}

}  // namespace zarimbo::artwork
