#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zarimbo::artwork {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  auto operator<=>(const Rgb&) const = default;
};

// A picture of at most 256 colours, one palette index per pixel, rows from the
// top. A pixel whose index is transparentIndex lets the background show.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<uint8_t> pixels;
  std::optional<uint8_t> transparentIndex;

  // The index of the pixel in column x of row y.
  uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The picture as the bytes of a single-frame, non-interlaced GIF with a
// 256-entry global colour table. It is a GIF87a unless transparency needs
// GIF89a's graphic control extension. Throws std::runtime_error when giflib
// fails.
std::vector<uint8_t> EncodeGif(const IndexedImage& image);

}  // namespace zarimbo::artwork
