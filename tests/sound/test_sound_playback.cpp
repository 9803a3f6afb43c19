// Sound that the module plays reaches a real sound server: the wave file, or
// the sound theme's default sound where the file cannot be played, and only
// one cue at a time.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <span>

#include "../support/missing_part.h"
#include "monitor_recorder.h"
#include "private_pulse_server.h"
#include "sound/sound_module.h"
#include "test_wave.h"
#include "tone_meter.h"

using zarimbo::SoundModule::PlayWave;

namespace {

constexpr double kCueSeconds = 0.5;
// A cue is heard when most of it reaches the sink. A tenth of a second lost
// on the way (the recorder falling behind) leaves more than this, and a gap
// of that length (the player falling behind) is shorter than the silence
// that ends a sound.
constexpr qint64 kHeardCue = kToneRate * 3 / 10;

// The sentinel comes well after the cue has started, so whatever the cue
// plays is heard before it; it is high and short.
constexpr double kSentinelSeconds = 0.1;
constexpr char kPauseBeforeSentinel[] = "1500";
constexpr char kPauseBeforeExit[] = "500";

// The first cue is long enough to be still playing when the second comes, and
// then for seconds more; a second of silence is far more than the switch from
// one to the other takes.
constexpr double kLongCueSeconds = 2.0;
constexpr unsigned kCueSpacingMilliseconds = 20;
constexpr qint64 kSwitchSilence = kToneRate;

// Far more than play_cues takes, even sanitized on a busy machine.
constexpr int kChildMilliseconds = 20000;

QString FileBesideTest(const QString& name) {
  return QCoreApplication::applicationDirPath() + '/' + name;
}

// What the start of a sound is: one of the test's tones, or another sound.
QString Identify(const std::vector<qint16>& sound) {
  if (sound.empty()) return "nothing";
  const std::span<const qint16> start(sound.data(), std::min<std::size_t>(sound.size(), kMeterWindow));
  if (HearsTone(start, kLowHertz)) return "the cue's tone";
  if (HearsTone(start, kHighHertz)) return "the sentinel";
  return "another sound";
}

// Whether most of a cue reaches the recorder.
bool HeardCue(MonitorRecorder& recorder) {
  return qint64(recorder.FirstSound().size()) > kHeardCue;
}

}  // namespace

class SoundPlaybackTest : public QObject {
  Q_OBJECT

 public:
  explicit SoundPlaybackTest(PrivatePulseServer& server) : server_(server) {}

 private slots:
  void initTestCase();
  void playsTheFileOrTheDefaultSound_data();
  void playsTheFileOrTheDefaultSound();
  void newCueCutsOffTheOneBefore();
  void playsAgainAfterTheServerRestarts();
  void cleanupTestCase();

 private:
  PrivatePulseServer& server_;
  QTemporaryDir noTheme_;
};

void SoundPlaybackTest::initTestCase() {
  QVERIFY(noTheme_.isValid());
  QVERIFY(WriteTone(FileBesideTest("sentinel.wav"), kSentinelSeconds, kHighHertz));
}

// The theme is the one installed on the machine, or none: the folders where
// libcanberra looks for themes are empty. The sentinel heard first means the
// cue made no sound.
void SoundPlaybackTest::playsTheFileOrTheDefaultSound_data() {
  QTest::addColumn<WaveFile>("file");
  QTest::addColumn<bool>("theme");
  QTest::addColumn<QString>("heardFirst");
  QTest::newRow("a wave file") << WaveFile::Tone << true << "the cue's tone";
  QTest::newRow("no file") << WaveFile::Missing << true << "another sound";
  QTest::newRow("not a wave file") << WaveFile::Text << true << "another sound";
  QTest::newRow("no file, no theme") << WaveFile::Missing << false << "the sentinel";
  QTest::newRow("not a wave file, no theme") << WaveFile::Text << false << "the sentinel";
}

// A program of its own plays the cue and, well after it, the sentinel, so
// that libcanberra looks for the theme afresh: it remembers what it found in
// the cache folder and for the rest of the process.
void SoundPlaybackTest::playsTheFileOrTheDefaultSound() {
  QFETCH(WaveFile, file);
  QFETCH(bool, theme);
  QFETCH(QString, heardFirst);
  QVERIFY(PrepareWaveFile(FileBesideTest("card.wav"), file, kCueSeconds));
  QTemporaryDir cache;
  QVERIFY(cache.isValid());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CACHE_HOME", cache.path());
  if (!theme) {
    env.insert("XDG_DATA_HOME", noTheme_.path());
    env.insert("XDG_DATA_DIRS", noTheme_.path());
  }
  MonitorRecorder recorder;
  QVERIFY(recorder.Start(PrivatePulseServer::Monitor()));

  QProcess game;
  game.setProcessEnvironment(env);
  game.start(FileBesideTest("play_cues"), {"card", kPauseBeforeSentinel, "sentinel", kPauseBeforeExit});

  QCOMPARE(Identify(recorder.FirstSound()), heardFirst);
  QVERIFY(game.waitForFinished(kChildMilliseconds));
  QCOMPARE(game.exitCode(), 0);
}

// A long low tone, and 20 ms later a high one: once the high tone is heard
// the low one is not, in any stretch after the one where they meet.
void SoundPlaybackTest::newCueCutsOffTheOneBefore() {
  QVERIFY(WriteTone(FileBesideTest("low.wav"), kLongCueSeconds, kLowHertz));
  QVERIFY(WriteTone(FileBesideTest("high.wav"), kCueSeconds, kHighHertz));
  MonitorRecorder recorder;
  QVERIFY(recorder.Start(PrivatePulseServer::Monitor()));

  PlayWave("low");
  QTest::qSleep(kCueSpacingMilliseconds);
  PlayWave("high");

  const std::vector<qint16> sound = recorder.FirstSound(kSwitchSilence);
  const std::span<const qint16> recording(sound);
  bool highHeard = false;
  for (std::size_t at = 0; at + kMeterWindow <= recording.size(); at += kMeterWindow) {
    const auto window = recording.subspan(at, kMeterWindow);
    if (highHeard) {
      QVERIFY2(!HearsTone(window, kLowHertz),
               qPrintable(QString("the first cue still sounds %1 s into the recording, after the "
                                  "second was heard")
                              .arg(double(at) / kToneRate)));
    }
    highHeard = highHeard || HearsTone(window, kHighHertz);
  }
  QVERIFY2(highHeard, "the second cue was not heard");
}

// A restarted server leaves the sound thread with a dead connection, which it
// must replace rather than go silent for good. The cue heard before the
// restart shows that the thread had a connection to lose.
void SoundPlaybackTest::playsAgainAfterTheServerRestarts() {
  QVERIFY(WriteTone(FileBesideTest("card.wav"), kCueSeconds));
  {
    MonitorRecorder recorder;
    QVERIFY(recorder.Start(PrivatePulseServer::Monitor()));
    PlayWave("card");
    QVERIFY2(HeardCue(recorder), "the cue was not heard before the restart");
  }
  server_.Stop();
  const QString reason = server_.Start();
  QVERIFY2(reason.isEmpty(), qPrintable(reason));
  MonitorRecorder recorder;
  QVERIFY(recorder.Start(PrivatePulseServer::Monitor()));

  PlayWave("card");

  QVERIFY2(HeardCue(recorder), "the cue was not heard after the restart");
}

void SoundPlaybackTest::cleanupTestCase() {
  for (const char* name : {"card.wav", "sentinel.wav", "low.wav", "high.wav"}) {
    QFile::remove(FileBesideTest(name));
  }
}

int main(int argc, char** argv) { return ExecWithStartedFixture<SoundPlaybackTest, PrivatePulseServer>(argc, argv); }
#include "test_sound_playback.moc"
