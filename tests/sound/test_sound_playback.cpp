// Sound that the module plays reaches a real sound server, and a file that
// cannot be played makes none.
#include <QCoreApplication>
#include <QFile>
#include <QTest>

#include "monitor_recorder.h"
#include "private_pulse_server.h"
#include "sound/sound_module.h"
#include "test_wave.h"

using zarimbo::SoundModule::PlayWave;

namespace {

// The cue is much longer than the sentinel that follows it, so the length of
// the first sound tells whether the cue was heard.
constexpr double kCueSeconds = 0.5;
constexpr double kSentinelSeconds = 0.1;
constexpr qint64 kHeardCue = kToneRate * 3 / 10;

QString FileBesideTest(const QString& name) {
  return QCoreApplication::applicationDirPath() + '/' + name;
}

}  // namespace

class SoundPlaybackTest : public QObject {
  Q_OBJECT

 public:
  explicit SoundPlaybackTest(PrivatePulseServer& server) : server_(server) {}

 private slots:
  void initTestCase();
  void playsOnlyAPlayableFile_data();
  void playsOnlyAPlayableFile();
  void playsAgainAfterTheServerRestarts();
  void cleanupTestCase();

 private:
  PrivatePulseServer& server_;
};

void SoundPlaybackTest::initTestCase() {
  QVERIFY(WriteTone(FileBesideTest("sentinel.wav"), kSentinelSeconds));
}

void SoundPlaybackTest::playsOnlyAPlayableFile_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<bool>("heard");
  QTest::newRow("a wave file") << "tone" << true;
  QTest::newRow("no file") << "none" << false;
  QTest::newRow("not a wave file") << "text" << false;
}

// The cue goes first and the sentinel after it on the one sound thread, so by
// the time the sentinel is heard the cue has had its turn.
void SoundPlaybackTest::playsOnlyAPlayableFile() {
  QFETCH(QString, file);
  QFETCH(bool, heard);
  const QString cue = FileBesideTest("card.wav");
  QFile::remove(cue);
  if (file == "tone") QVERIFY(WriteTone(cue, kCueSeconds));
  if (file == "text") {
    QFile text(cue);
    QVERIFY(text.open(QIODevice::WriteOnly));
    QVERIFY(text.write("RIFF, but no wave follows\n") > 0);
  }
  MonitorRecorder recorder;
  QVERIFY(recorder.Start(PrivatePulseServer::Monitor()));

  PlayWave("card");
  PlayWave("sentinel");

  const qint64 length = recorder.FirstSoundLength();
  QVERIFY2(length > 0, "not even the sentinel reached the sink");
  QCOMPARE(length > kHeardCue, heard);
}

// A restarted server leaves the sound thread with a dead connection, which it
// must replace rather than go silent for good.
void SoundPlaybackTest::playsAgainAfterTheServerRestarts() {
  QVERIFY(WriteTone(FileBesideTest("card.wav"), kCueSeconds));
  server_.Stop();
  const QString reason = server_.Start();
  QVERIFY2(reason.isEmpty(), qPrintable(reason));
  MonitorRecorder recorder;
  QVERIFY(recorder.Start(PrivatePulseServer::Monitor()));

  PlayWave("card");

  QVERIFY(recorder.FirstSoundLength() > kHeardCue);
}

void SoundPlaybackTest::cleanupTestCase() {
  QFile::remove(FileBesideTest("card.wav"));
  QFile::remove(FileBesideTest("sentinel.wav"));
}

int main(int argc, char** argv) {
  return ExecWithPrivatePulseServer<SoundPlaybackTest>(argc, argv);
}
#include "test_sound_playback.moc"
