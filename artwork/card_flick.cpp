#include "card_flick.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace zarimbo::artwork {

namespace {

constexpr double kLength = 0.1;
constexpr double kAttack = 0.0015;
constexpr double kDecay = 0.016;
constexpr double kFadeOut = 0.02;
constexpr double kPeak = 0.5;  // -6 dBFS

// A band around 2.5 kHz sounds like stiff card; lower is a thud, higher a hiss.
constexpr double kBandCentre = 2500.0;
constexpr double kBandQ = 0.9;

// A band-pass biquad in the usual direct form.
class BandPass {
 public:
  BandPass(double centre, double q) {
    const double w = 2.0 * std::numbers::pi * centre / kFlickSampleRate;
    const double alpha = std::sin(w) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2.0 * std::cos(w) / a0;
    a2_ = (1.0 - alpha) / a0;
  }

  double operator()(double x) {
    const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double b0_, b2_, a1_, a2_;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// The shape of the loudness: a quick rise, an exponential fall, and a last
// fade to exact zero so that the sound cannot end in a click.
double Envelope(double t) {
  const double rise = t < kAttack ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / kAttack) : 1.0;
  const double fall = std::exp(-std::max(0.0, t - kAttack) / kDecay);
  const double toEnd = kLength - t;
  const double fade = toEnd < kFadeOut ? 0.5 - 0.5 * std::cos(std::numbers::pi * toEnd / kFadeOut) : 1.0;
  return rise * fall * fade;
}

// The engine's raw output is the same on every platform, unlike the standard
// distributions, so the sound never changes from build to build.
std::vector<double> ShapedNoise(int count) {
  std::mt19937 engine(20240611u);
  BandPass band(kBandCentre, kBandQ);
  std::vector<double> samples(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const double noise = static_cast<double>(engine()) / 2147483648.0 - 1.0;
    samples[i] = band(noise) * Envelope(static_cast<double>(i) / kFlickSampleRate);
  }
  return samples;
}

}  // namespace

std::vector<int16_t> SynthesizeCardFlick() {
  const int count = static_cast<int>(std::lround(kLength * kFlickSampleRate));
  const std::vector<double> samples = ShapedNoise(count);
  double loudest = 0.0;
  for (double s : samples) loudest = std::max(loudest, std::abs(s));
  const double gain = loudest > 0.0 ? kPeak * 32767.0 / loudest : 0.0;
  std::vector<int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(),
                 [gain](double s) { return static_cast<int16_t>(std::lround(s * gain)); });
  return pcm;
}

}  // namespace zarimbo::artwork
