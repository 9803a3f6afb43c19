#include "card_back.h"

namespace zarimbo::artwork {

namespace {

constexpr int kWidth = 71;
constexpr int kHeight = 96;
constexpr int kGridStep = 5;

enum Ink : uint8_t { kWhite = 0, kRed = 1, kBlack = 2 };

bool OnBorder(int x, int y) { return x == 0 || y == 0 || x == kWidth - 1 || y == kHeight - 1; }

bool IsCorner(int x, int y) { return (x == 0 || x == kWidth - 1) && (y == 0 || y == kHeight - 1); }

// The grid keeps a white margin inside the border: its outermost lines stand
// a full step in from each edge, and no line runs on past them.
bool OnGrid(int x, int y) {
  const bool inside = x >= kGridStep && x <= kWidth - kGridStep - 1 && y >= kGridStep && y <= kHeight - kGridStep - 1;
  return inside && (x % kGridStep == 0 || y % kGridStep == 0);
}

Ink InkAt(int x, int y) {
  if (IsCorner(x, y)) return kWhite;
  if (OnBorder(x, y)) return kBlack;
  // Black just inside each cut corner rounds the border off.
  const bool innerCorner = (x == 1 || x == kWidth - 2) && (y == 1 || y == kHeight - 2);
  if (innerCorner) return kBlack;
  return OnGrid(x, y) ? kRed : kWhite;
}

}  // namespace

IndexedImage DrawCardBack() {
  IndexedImage back;
  back.width = kWidth;
  back.height = kHeight;
  back.palette = {{255, 255, 255}, {255, 0, 0}, {0, 0, 0}};
  back.pixels.resize(static_cast<std::size_t>(kWidth) * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) back.at(x, y) = InkAt(x, y);
  }
  return back;
}

}  // namespace zarimbo::artwork
