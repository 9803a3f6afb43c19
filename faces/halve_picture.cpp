#include "faces/halve_picture.h"

#include <stdexcept>
#include <tuple>

namespace zarimbo {
namespace {

// The weights of two neighbours, out of 256: the first (left, top) and the
// second (right, bottom).
constexpr std::uint64_t kFirstWeight = 129;
constexpr std::uint64_t kSecondWeight = 127;
// The four 8-bit channels of a pixel, each in a 16-bit lane of its own, so
// that one multiplication weighs them all.
constexpr std::uint64_t kLanes = 0x00ff00ff00ff00ffULL;
constexpr std::uint64_t kEvenChannels = 0x00ff00ffULL;
constexpr std::uint64_t kOddChannels = 0xff00ff00ULL;
constexpr int kOddShift = 24;

std::uint64_t Spread(QRgb pixel) { return (pixel & kEvenChannels) | ((pixel & kOddChannels) << kOddShift); }

QRgb Gather(std::uint64_t lanes) {
  return static_cast<QRgb>((lanes & kEvenChannels) | ((lanes >> kOddShift) & kOddChannels));
}

// The weighed mean of two pixels, lane by lane.
std::uint64_t Blend(std::uint64_t first, std::uint64_t second) {
  return ((first * kFirstWeight + second * kSecondWeight) >> 8) & kLanes;
}

}  // namespace

// Each pixel comes from its 2 x 2, down each column first, then across, as
// Qt's painter weighs them. The painter blends premultiplied colours; an
// opaque picture is its own.
QImage HalveIndexedPicture(std::span<const std::uint8_t* const> rows, int width, const Colours& colours, bool alpha) {
  const auto height = static_cast<int>(rows.size());
  if (width % 2 != 0 || height % 2 != 0) throw std::invalid_argument("a picture of odd size");
  std::array<std::uint64_t, std::tuple_size_v<Colours>> spread{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    spread[i] = Spread(alpha ? qPremultiply(colours[i]) : colours[i]);
  }
  QImage half(QSize(width, height) / 2, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  const int halfWidth = width / 2;
  for (int y = 0; y < height / 2; ++y) {
    const std::uint8_t* top = rows[static_cast<std::size_t>(2 * y)];
    const std::uint8_t* bottom = rows[static_cast<std::size_t>(2 * y + 1)];
    auto* out = reinterpret_cast<QRgb*>(half.scanLine(y));
    for (int x = 0; x < halfWidth; ++x) {
      // A 2 x 2 of one colour, as most of a card face is, halves to it.
      const std::uint8_t first = top[2 * x];
      if (first == top[2 * x + 1] && first == bottom[2 * x] && first == bottom[2 * x + 1]) {
        out[x] = Gather(spread[first]);
        continue;
      }
      const std::uint64_t left = Blend(spread[top[2 * x]], spread[bottom[2 * x]]);
      const std::uint64_t right = Blend(spread[top[2 * x + 1]], spread[bottom[2 * x + 1]]);
      out[x] = Gather(Blend(left, right));
    }
  }
  return half;
}

}  // namespace zarimbo
