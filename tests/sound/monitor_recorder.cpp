#include "monitor_recorder.h"

#include <QDeadlineTimer>
#include <QtEndian>
#include <cstdlib>

#include "test_wave.h"

namespace {

// A null sink is exactly zero when nothing plays; the tones are at 16000.
constexpr int kLoud = 1000;
constexpr qint64 kEndingSilence = kToneRate / 10;
// Far more than a cue takes to reach the sink; only a fault waits this long.
constexpr int kPatienceMilliseconds = 10000;

}  // namespace

MonitorRecorder::~MonitorRecorder() {
  parec_.kill();
  parec_.waitForFinished();
}

bool MonitorRecorder::Start(const QString& source) {
  parec_.start("parec",
               {"--device=" + source, "--format=s16le", "--rate=" + QString::number(kToneRate),
                "--channels=1", "--raw", "--latency-msec=20"});
  return parec_.waitForStarted() && parec_.waitForReadyRead(kPatienceMilliseconds);
}

qint64 MonitorRecorder::FirstSoundLength() {
  const QDeadlineTimer deadline(kPatienceMilliseconds);
  QByteArray pending;
  qint64 index = 0, first = -1, last = -1;
  while (first < 0 ? !deadline.hasExpired() : index - last <= kEndingSilence) {
    if (!parec_.waitForReadyRead(kPatienceMilliseconds)) break;
    pending += parec_.readAllStandardOutput();
    const qsizetype whole = pending.size() / 2 * 2;
    for (qsizetype at = 0; at < whole; at += 2, ++index) {
      const int sample = qFromLittleEndian<qint16>(pending.constData() + at);
      if (std::abs(sample) <= kLoud) continue;
      if (first < 0) first = index;
      last = index;
    }
    pending.remove(0, whole);
  }
  return first < 0 ? 0 : last - first + 1;
}
