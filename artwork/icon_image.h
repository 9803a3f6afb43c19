#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "indexed_gif.h"

namespace zarimbo::artwork {

// The 16 colours every Windows display has had since VGA, in their
// traditional order; 4-bit icons index into them.
inline constexpr std::array<Rgb, 16> kVgaPalette{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

inline constexpr uint8_t kVgaBlack = 0;
inline constexpr uint8_t kVgaGrey = 8;
inline constexpr uint8_t kVgaRed = 9;

// One square image of an icon: a VGA palette index per pixel, rows from the
// top, and which pixels are transparent.
struct IconImage {
  int size = 0;
  std::vector<uint8_t> colour;
  std::vector<bool> transparent;
};

}  // namespace zarimbo::artwork
