#pragma once

#include <cstdint>
#include <functional>

namespace zarimbo {

// The shuffle's source of chance: a reseed from the clock before each draw,
// then a draw of u with 0 <= u < 1.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Folds a fresh clock reading into the generator.
  virtual void Reseed() = 0;
  // A value spread evenly over [0, 1).
  virtual float Draw() = 0;
};

// A clock reading; any unit, only its changes matter.
using Clock = std::function<uint64_t()>;

// Nanoseconds of the system clock.
uint64_t SystemClock();

// The game's generator. A reseed mixes the clock reading into the running
// state instead of restarting from it, so an unchanged clock never makes a
// draw repeat the one before it.
class ClockedRandom final : public RandomSource {
 public:
  explicit ClockedRandom(Clock clock = SystemClock, uint64_t state = 0);

  void Reseed() override;
  float Draw() override;

 private:
  uint64_t Next();

  Clock clock_;
  uint64_t key_;
  uint64_t counter_ = 0;
};

// The card number 1..52 that a draw u picks: 1 + the integer part of 52 u,
// kept inside 1..52 whatever the rounding of u.
int16_t CardFromDraw(float u);

}  // namespace zarimbo
