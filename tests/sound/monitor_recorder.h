#pragma once

#include <QProcess>
#include <QString>
#include <vector>

#include "test_wave.h"

// The silence that ends a sound, in samples: longer than the tenth of a
// second that a busy machine may leave as a gap inside one when the player
// falls behind.
constexpr qint64 kEndingSilence = kToneRate / 4;
// Far more than a cue takes to reach the sink; only a fault waits this long.
constexpr int kSoundPatienceMilliseconds = 10000;

// Records a PulseAudio source with parec and cuts the first sound out of it,
// counting samples, so the result does not depend on how fast the test runs.
class MonitorRecorder {
 public:
  MonitorRecorder() = default;
  MonitorRecorder(const MonitorRecorder&) = delete;
  MonitorRecorder& operator=(const MonitorRecorder&) = delete;
  ~MonitorRecorder();

  // Starts recording and returns once samples flow, so nothing played after it
  // is missed. False when parec does not get going.
  bool Start(const QString& source);
  // The first stretch of sound, from its first loud sample to its last, taken
  // as ended once the given number of samples has passed without one; empty
  // when no sound comes within the wait given.
  std::vector<qint16> FirstSound(qint64 endingSilence = kEndingSilence,
                                 int patienceMilliseconds = kSoundPatienceMilliseconds);

 private:
  QProcess parec_;
};
