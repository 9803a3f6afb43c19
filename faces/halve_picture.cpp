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

// The half of a picture of the given size, whose y-th row row(y) gives,
// each of its pixels spread by spread: each pixel from its 2 x 2, down each
// column first, then across.
template <typename RowAt, typename SpreadOf>
QImage Halve(QSize size, QImage::Format format, RowAt row, SpreadOf spread) {
  if (size.width() % 2 != 0 || size.height() % 2 != 0) throw std::invalid_argument("a picture of odd size");
  QImage half(size / 2, format);
  const int width = half.width();
  const int height = half.height();
  for (int y = 0; y < height; ++y) {
    const auto* top = row(2 * y);
    const auto* bottom = row(2 * y + 1);
    auto* out = reinterpret_cast<QRgb*>(half.scanLine(y));
    for (int x = 0; x < width; ++x) {
      // A 2 x 2 of one colour, as most of a card face is, halves to it.
      const auto first = top[2 * x];
      if (first == top[2 * x + 1] && first == bottom[2 * x] && first == bottom[2 * x + 1]) {
        out[x] = Gather(spread(first));
        continue;
      }
      const std::uint64_t left = Blend(spread(top[2 * x]), spread(bottom[2 * x]));
      const std::uint64_t right = Blend(spread(top[2 * x + 1]), spread(bottom[2 * x + 1]));
      out[x] = Gather(Blend(left, right));
    }
  }
  return half;
}

// Qt's painter blends premultiplied colours; an opaque picture is its own.
QImage::Format HalfFormat(bool alpha) { return alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32; }

}  // namespace

QImage HalvePicture(const QImage& picture) {
  const QImage::Format format = HalfFormat(picture.hasAlphaChannel());
  const QImage source = picture.convertToFormat(format);
  return Halve(
      source.size(), format, [&](int y) { return reinterpret_cast<const QRgb*>(source.constScanLine(y)); }, Spread);
}

QImage HalveIndexedPicture(std::span<const std::uint8_t* const> rows, int width, const Colours& colours, bool alpha) {
  std::array<std::uint64_t, std::tuple_size_v<Colours>> spread{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    spread[i] = Spread(alpha ? qPremultiply(colours[i]) : colours[i]);
  }
  return Halve(
      QSize(width, static_cast<int>(rows.size())), HalfFormat(alpha),
      [&](int y) { return rows[static_cast<std::size_t>(y)]; }, [&](std::uint8_t index) { return spread[index]; });
}

}  // namespace zarimbo
