// Writes card.wav, the sound the game plays when the stock turns and when
// cards leave the table, into the folder named on the command line.
#include <sndfile.h>

#include <cstdio>
#include <string>

#include "card_flick.h"
#include "game/card_cue.h"

using namespace zarimbo::artwork;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string path = std::string(argv[1]) + "/" + zarimbo::kCardCue + ".wav";
  const std::vector<int16_t> samples = SynthesizeCardFlick();
  SF_INFO info{};
  info.samplerate = kFlickSampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) {
    std::fprintf(stderr, "make_card_sound: %s: %s\n", path.c_str(), sf_strerror(nullptr));
    return 1;
  }
  const auto count = static_cast<sf_count_t>(samples.size());
  const bool written = sf_write_short(file, samples.data(), count) == count;
  if (sf_close(file) != 0 || !written) {
    std::fprintf(stderr, "make_card_sound: %s: cannot write\n", path.c_str());
    return 1;
  }
  return 0;
}
