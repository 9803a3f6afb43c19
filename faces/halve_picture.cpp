#include "halve_picture.h"

#include <cstdint>
#include <stdexcept>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define ZARIMBO_HALVE_WITH_SSE2 1
#endif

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

#ifdef ZARIMBO_HALVE_WITH_SSE2
// Four pixels of the half at once, channel by channel in 16-bit lanes, the
// same sums as HalvePixel's.
constexpr int kPixelsAtOnce = 4;

__m128i Blend(__m128i first, __m128i second) {
  const __m128i firstWeight = _mm_set1_epi16(static_cast<short>(kFirstWeight));
  const __m128i secondWeight = _mm_set1_epi16(static_cast<short>(kSecondWeight));
  return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(first, firstWeight), _mm_mullo_epi16(second, secondWeight)), 8);
}

void HalveFour(const QRgb* top, const QRgb* bottom, QRgb* out) {
  const __m128i zero = _mm_setzero_si128();
  __m128i columns[kPixelsAtOnce];
  for (int half = 0; half < 2; ++half) {
    const __m128i upper = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + 4 * half));
    const __m128i lower = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + 4 * half));
    columns[2 * half] = Blend(_mm_unpacklo_epi8(upper, zero), _mm_unpacklo_epi8(lower, zero));
    columns[2 * half + 1] = Blend(_mm_unpackhi_epi8(upper, zero), _mm_unpackhi_epi8(lower, zero));
  }
  const __m128i first = Blend(_mm_unpacklo_epi64(columns[0], columns[1]), _mm_unpackhi_epi64(columns[0], columns[1]));
  const __m128i second = Blend(_mm_unpacklo_epi64(columns[2], columns[3]), _mm_unpackhi_epi64(columns[2], columns[3]));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(first, second));
}
#endif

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
    int x = 0;
#ifdef ZARIMBO_HALVE_WITH_SSE2
    for (; x + kPixelsAtOnce <= width; x += kPixelsAtOnce) HalveFour(top + 2 * x, bottom + 2 * x, row + x);
#endif
    for (; x < width; ++x) row[x] = HalvePixel(top + 2 * x, bottom + 2 * x);
  }
  return half;
}

}  // namespace zarimbo
