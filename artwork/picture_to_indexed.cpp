#include "picture_to_indexed.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

namespace zarimbo::artwork {

namespace {

constexpr std::size_t kOpaqueColours = 255;
constexpr uint8_t kTransparentIndex = 255;

struct Tally {
  Rgb colour;
  long count;
};
using Box = std::vector<Tally>;

uint8_t Channel(const Rgb& c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; }

Rgb Over(QRgb pixel, Rgb backdrop) {
  const int a = qAlpha(pixel);
  const auto blend = [a](int top, int under) {
    return static_cast<uint8_t>((top * a + under * (255 - a) + 127) / 255);
  };
  return {blend(qRed(pixel), backdrop.r), blend(qGreen(pixel), backdrop.g), blend(qBlue(pixel), backdrop.b)};
}

// The opaque colour of each pixel, or nothing where it is to be transparent.
std::vector<std::optional<Rgb>> Flatten(const QImage& picture, Rgb backdrop) {
  const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
  std::vector<std::optional<Rgb>> colours;
  colours.reserve(static_cast<std::size_t>(straight.width()) * straight.height());
  for (int y = 0; y < straight.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
    for (int x = 0; x < straight.width(); ++x) {
      colours.push_back(qAlpha(row[x]) < 128 ? std::nullopt : std::optional<Rgb>(Over(row[x], backdrop)));
    }
  }
  return colours;
}

struct Spread {
  int axis;
  int span;
};

// The channel along which the box's colours lie furthest apart.
Spread WidestSpread(const Box& box) {
  Spread widest{0, -1};
  for (int axis = 0; axis < 3; ++axis) {
    const auto [lo, hi] = std::minmax_element(box.begin(), box.end(), [axis](const Tally& a, const Tally& b) {
      return Channel(a.colour, axis) < Channel(b.colour, axis);
    });
    const int span = Channel(hi->colour, axis) - Channel(lo->colour, axis);
    if (span > widest.span) widest = {axis, span};
  }
  return widest;
}

// The box to split next, or end() when every box holds a single colour.
std::vector<Box>::iterator WidestBox(std::vector<Box>& boxes) {
  auto widest = boxes.end();
  int widestSpan = 0;
  for (auto it = boxes.begin(); it != boxes.end(); ++it) {
    const int span = WidestSpread(*it).span;
    if (span > widestSpan) std::tie(widest, widestSpan) = std::pair(it, span);
  }
  return widest;
}

// Splits the box along its widest channel where half of its pixels lie on
// either side; each half keeps at least one colour.
std::pair<Box, Box> Split(Box box) {
  const int axis = WidestSpread(box).axis;
  std::stable_sort(box.begin(), box.end(), [axis](const Tally& a, const Tally& b) {
    return Channel(a.colour, axis) < Channel(b.colour, axis);
  });
  long total = 0;
  for (const Tally& t : box) total += t.count;
  long seen = box[0].count;
  std::size_t cut = 1;
  while (cut < box.size() - 1 && seen < total / 2) seen += box[cut++].count;
  const auto middle = box.begin() + static_cast<std::ptrdiff_t>(cut);
  return {Box(box.begin(), middle), Box(middle, box.end())};
}

// Median cut. Each box is then shown by its most frequent colour rather than
// by an average, so the large flat areas keep their exact inks and only the
// thin blends along the edges move a little.
std::vector<Rgb> ChoosePalette(const std::map<Rgb, long>& histogram) {
  if (histogram.empty()) return {};
  std::vector<Box> boxes(1);
  for (const auto& [colour, count] : histogram) boxes[0].push_back({colour, count});
  while (boxes.size() < kOpaqueColours) {
    const auto widest = WidestBox(boxes);
    if (widest == boxes.end()) break;
    auto [low, high] = Split(std::move(*widest));
    *widest = std::move(low);
    boxes.push_back(std::move(high));
  }
  std::vector<Rgb> palette;
  for (const Box& box : boxes) {
    const auto commonest =
        std::max_element(box.begin(), box.end(), [](const Tally& a, const Tally& b) { return a.count < b.count; });
    palette.push_back(commonest->colour);
  }
  return palette;
}

uint8_t Nearest(const std::vector<Rgb>& palette, const Rgb& c) {
  const auto distance = [&c](const Rgb& p) {
    const int dr = p.r - c.r, dg = p.g - c.g, db = p.b - c.b;
    return dr * dr + dg * dg + db * db;
  };
  const auto best = std::min_element(palette.begin(), palette.end(),
                                     [&](const Rgb& a, const Rgb& b) { return distance(a) < distance(b); });
  return static_cast<uint8_t>(best - palette.begin());
}

}  // namespace

IndexedImage ToIndexedImage(const QImage& picture, Rgb backdrop) {
  const std::vector<std::optional<Rgb>> colours = Flatten(picture, backdrop);
  std::map<Rgb, long> histogram;
  for (const auto& c : colours) {
    if (c) ++histogram[*c];
  }
  IndexedImage indexed;
  indexed.width = picture.width();
  indexed.height = picture.height();
  indexed.palette = ChoosePalette(histogram);
  std::map<Rgb, uint8_t> lookup;
  for (const auto& [colour, count] : histogram) lookup[colour] = Nearest(indexed.palette, colour);
  indexed.palette.resize(kOpaqueColours, backdrop);
  indexed.palette.push_back(backdrop);
  indexed.transparentIndex = kTransparentIndex;
  indexed.pixels.reserve(colours.size());
  for (const auto& c : colours) indexed.pixels.push_back(c ? lookup[*c] : kTransparentIndex);
  return indexed;
}

}  // namespace zarimbo::artwork
