#include "monitor_recorder.h"

#include <QDeadlineTimer>
#include <QtEndian>
#include <cstdlib>

namespace {

// A null sink is exactly zero when nothing plays; the tones are at 16000.
constexpr int kLoud = 1000;

}  // namespace

MonitorRecorder::~MonitorRecorder() {
  parec_.kill();
  parec_.waitForFinished();
}

bool MonitorRecorder::Start(const QString& source) {
  parec_.start("parec", {"--device=" + source, "--format=s16le", "--rate=" + QString::number(kToneRate), "--channels=1",
                         "--raw", "--latency-msec=20"});
  return parec_.waitForStarted() && parec_.waitForReadyRead(kSoundPatienceMilliseconds);
}

// Everything from the first loud sample on is kept, then cut after the last.
std::vector<qint16> MonitorRecorder::FirstSound(qint64 endingSilence, int patienceMilliseconds) {
  const QDeadlineTimer deadline(patienceMilliseconds);
  QByteArray pending;
  std::vector<qint16> sound;
  qint64 sinceLoud = 0;
  while (sound.empty() ? !deadline.hasExpired() : sinceLoud <= endingSilence) {
    if (!parec_.waitForReadyRead(kSoundPatienceMilliseconds)) break;
    pending += parec_.readAllStandardOutput();
    const qsizetype whole = pending.size() / 2 * 2;
    for (qsizetype at = 0; at < whole; at += 2) {
      const qint16 sample = qFromLittleEndian<qint16>(pending.constData() + at);
      const bool loud = std::abs(sample) > kLoud;
      if (sound.empty() && !loud) continue;
      sound.push_back(sample);
      sinceLoud = loud ? 0 : sinceLoud + 1;
    }
    pending.remove(0, whole);
  }
  sound.resize(sound.size() - static_cast<std::size_t>(sinceLoud));
  return sound;
}
