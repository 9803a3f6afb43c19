#include "test_wave.h"

#include <sndfile.h>

#include <QFile>
#include <vector>

bool WriteTone(const QString& path, double seconds) {
  SF_INFO info{};
  info.samplerate = kToneRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
  if (!file) return false;
  std::vector<short> samples(static_cast<std::size_t>(seconds * kToneRate));
  // 441 Hz: the sign flips every 50 samples.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 ? 16000 : -16000;
  const sf_count_t written =
      sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  return sf_close(file) == 0 && written == static_cast<sf_count_t>(samples.size());
}
