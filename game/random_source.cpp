#include "game/random_source.h"

#include <algorithm>
#include <chrono>

#include "game/card.h"

namespace zarimbo {
namespace {

// SplitMix64's finaliser: a bijection that spreads every input bit.
uint64_t Mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

constexpr uint64_t kGoldenGamma = 0x9e3779b97f4a7c15ULL;

}  // namespace

uint64_t SystemClock() {
  return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch() / std::chrono::nanoseconds(1));
}

ClockedRandom::ClockedRandom(Clock clock, uint64_t state) : clock_(std::move(clock)), key_(Mix(state)) {}

void ClockedRandom::Reseed() { key_ = Mix(key_ + clock_()); }

uint64_t ClockedRandom::Next() {
  // The counter moves on at every draw, so even with a key that comes back
  // the outputs do not repeat.
  counter_ += kGoldenGamma;
  return Mix(counter_ ^ key_);
}

float ClockedRandom::Draw() {
  // 24 bits fill a float's mantissa exactly: the largest draw is 1 - 2^-24.
  return static_cast<float>(Next() >> 40) * 0x1p-24f;
}

int16_t CardFromDraw(float u) {
  const int card = 1 + static_cast<int>(static_cast<double>(u) * kCardsInPack);
  return std::clamp<int>(card, 1, kCardsInPack);
}

}  // namespace zarimbo
