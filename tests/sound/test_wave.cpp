#include "test_wave.h"

#include <sndfile.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <vector>

namespace {

// A wave file's header, before its samples, and where in it the channel
// count (16 bits) and the sample rate (32 bits) are.
constexpr qint64 kWaveHeaderBytes = 44;
constexpr qint64 kChannelsAt = 22;
constexpr qint64 kRateAt = 24;

// Writes the bytes over the file's own at the offset.
bool Overwrite(const QString& path, qint64 offset, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::ReadWrite) && file.seek(offset) && file.write(bytes) == bytes.size();
}

// Writes the samples as a 16-bit mono wave file at the tones' rate.
bool WriteSamples(const QString& path, const std::vector<short>& samples) {
  SF_INFO info{};
  info.samplerate = kToneRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
  if (!file) return false;
  const sf_count_t written = sf_write_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  return sf_close(file) == 0 && written == static_cast<sf_count_t>(samples.size());
}

}  // namespace

bool WriteTone(const QString& path, double seconds, int hertz) {
  std::vector<short> samples(static_cast<std::size_t>(seconds * kToneRate));
  // The sign flips at every half period.
  const std::size_t flipsPerSecond = 2 * static_cast<std::size_t>(hertz);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = (i * flipsPerSecond / kToneRate) % 2 ? kToneAmplitude : -kToneAmplitude;
  }
  return WriteSamples(path, samples);
}

bool WriteSilence(const QString& path, double seconds) {
  return WriteSamples(path, std::vector<short>(static_cast<std::size_t>(seconds * kToneRate)));
}

bool PrepareWaveFile(const QString& path, WaveFile state, double toneSeconds) {
  QFile::remove(path);
  QDir().rmdir(path);
  switch (state) {
    case WaveFile::Missing:
      return true;
    case WaveFile::Text: {
      // It begins as a wave file does, so the reader gets past the first
      // bytes before it fails.
      QFile text(path);
      return text.open(QIODevice::WriteOnly) && text.write("RIFF, but no wave follows\n") > 0;
    }
    case WaveFile::Tone:
      return WriteTone(path, toneSeconds);
    case WaveFile::CutShort:
      // The header still promises the whole tone.
      return WriteTone(path, toneSeconds) && QFile::resize(path, kWaveHeaderBytes);
    case WaveFile::MostChannels:
      return WriteTone(path, toneSeconds) && Overwrite(path, kChannelsAt, QByteArray(2, '\xff'));
    case WaveFile::HighestRate:
      return WriteTone(path, toneSeconds) && Overwrite(path, kRateAt, QByteArray(4, '\xff'));
    case WaveFile::Folder:
      return QDir().mkdir(path);
    case WaveFile::Pipe:
      return mkfifo(QFile::encodeName(path).constData(), S_IRUSR | S_IWUSR) == 0;
  }
  return false;
}
