#include "tone_meter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "test_wave.h"

namespace {

// A square wave's fundamental is 4/pi of its amplitude; a quarter of the
// amplitude leaves room for the edges of a window and for mixing.
constexpr double kHeardLevel = kToneAmplitude / 4.0;

}  // namespace

double ToneLevel(std::span<const qint16> samples, int hertz) {
  if (samples.empty()) return 0;
  const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / kToneRate);
  double previous = 0, beforePrevious = 0;
  for (const qint16 sample : samples) {
    const double current = sample + coefficient * previous - beforePrevious;
    beforePrevious = previous;
    previous = current;
  }
  const double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
  return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(samples.size());
}

bool HearsTone(std::span<const qint16> samples, int hertz) { return ToneLevel(samples, hertz) > kHeardLevel; }
