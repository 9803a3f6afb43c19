#include "halve_picture.h"

#include <cstdint>
#include <stdexcept>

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

// One pixel of the half from its 2 x 2: down each column first, then across.
QRgb HalvePixel(const QRgb* top, const QRgb* bottom) {
  const std::uint64_t left = Blend(Spread(top[0]), Spread(bottom[0]));
  const std::uint64_t right = Blend(Spread(top[1]), Spread(bottom[1]));
  return Gather(Blend(left, right));
}

}  // namespace

QImage HalvePicture(const QImage& picture) {
  if (picture.width() % 2 != 0 || picture.height() % 2 != 0) throw std::invalid_argument("a picture of odd size");
  // Qt's painter blends premultiplied colours; an opaque picture is its own.
  const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
  const QImage source = picture.convertToFormat(format);
  QImage half(picture.size() / 2, format);
  const int width = half.width();
  const int height = half.height();
  for (int y = 0; y < height; ++y) {
    const auto* top = reinterpret_cast<const QRgb*>(source.constScanLine(2 * y));
    const auto* bottom = reinterpret_cast<const QRgb*>(source.constScanLine(2 * y + 1));
    auto* row = reinterpret_cast<QRgb*>(half.scanLine(y));
    for (int x = 0; x < width; ++x) row[x] = HalvePixel(top + 2 * x, bottom + 2 * x);
  }
  return half;
}

}  // namespace zarimbo
