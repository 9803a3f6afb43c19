#pragma once

#include <QProcess>
#include <QString>

// Records a PulseAudio source with parec and measures the first sound in it,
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
  // The length in samples of the first stretch of sound, taken as ended after
  // a tenth of a second of silence; 0 when no sound comes within a generous
  // wait.
  qint64 FirstSoundLength();

 private:
  QProcess parec_;
};
