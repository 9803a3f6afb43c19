#pragma once

#include <cstdint>
#include <vector>

namespace zarimbo::artwork {

inline constexpr int kFlickSampleRate = 44100;

// The game's one sound: a soft flick of a card, about a tenth of a second of
// filtered noise that starts at once and dies away to silence, its loudest
// sample near half of full scale. The same samples come out at every call.
std::vector<int16_t> SynthesizeCardFlick();

}  // namespace zarimbo::artwork
