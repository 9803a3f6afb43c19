// Sound that the module plays reaches a real sound server: the wave file, or
// the sound theme's default sound where the file cannot be played, only one
// cue at a time, as the game's own sound, and again once a server that went
// away or hung is back.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <span>
#include <thread>
#include <utility>

#include "../support/beside_test.h"
#include "../support/missing_part.h"
#include "../support/pipe_swap.h"
#include "monitor_recorder.h"
#include "private_sound_server.h"
#include "program/program_folder.h"
#include "program/version.h"
#include "sound/sound_module.h"
#include "sound/sound_thread.h"
#include "test_wave.h"
#include "tone_meter.h"

using zarimbo::SoundModule::SoundThread;

namespace {

// A cue of the test's own, from the wave files written beside it.
void PlayWave(const std::string& name) { zarimbo::SoundModule::PlayWave(zarimbo::ProgramFolder(), name); }

}  // namespace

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

// Far more than play_cues takes, even sanitized on a busy machine, and than
// a stream takes to show on the server.
constexpr int kChildMilliseconds = 20000;

// Long enough for a cue to be held up and left behind: well past the time
// the module gives the server.
constexpr auto kHeldUp = SoundThread::kMostHandOnTime * 2;
// Far more than a cue played again on a new connection takes to be heard.
constexpr qint64 kStaleCueMilliseconds = 3000;

// Quick clicks, more than the sound thread keeps waiting.
constexpr int kBurstCues = 8;
// What may be heard of a cue that the server started only once it went on,
// until the stop that the module sends at once reaches it: milliseconds, a
// few dozen on a busy machine, against half a second of a cue played.
constexpr qint64 kMostOfALateCue = kToneRate / 10;

// Cues asked for while card.wav is swapped between a tone and a pipe, and how
// long each may take to be handed on: far more than a cue takes, even to a
// sanitized build on a busy machine; one that opened the pipe waits for ever.
constexpr int kSwappedCues = 60;
constexpr std::chrono::milliseconds kSwappedCueWait{5000};

// What the start of a sound is: one of the test's tones, or another sound.
QString Identify(const std::vector<qint16>& sound) {
  if (sound.empty()) return "nothing";
  const std::span<const qint16> start(sound.data(), std::min<std::size_t>(sound.size(), kMeterWindow));
  if (HearsTone(start, kLowHertz)) return "the cue's tone";
  if (HearsTone(start, kHighHertz)) return "the sentinel";
  if (HearsTone(start, kMiddleHertz)) return "the theme's bell";
  return "another sound";
}

// Whether most of a cue reaches the recorder.
bool HeardCue(MonitorRecorder& recorder) { return qint64(recorder.FirstSound().size()) > kHeardCue; }

// The properties of the streams now playing on the server, as pactl lists
// them.
QList<QJsonObject> PlayingStreams() {
  QProcess pactl;
  pactl.start("pactl", {"--format=json", "list", "sink-inputs"});
  if (!pactl.waitForFinished(kChildMilliseconds) || pactl.exitCode() != 0) return {};
  QList<QJsonObject> streams;
  for (const QJsonValue stream : QJsonDocument::fromJson(pactl.readAllStandardOutput()).array()) {
    streams.append(stream.toObject().value("properties").toObject());
  }
  return streams;
}

// The streams that the server starts, as pactl subscribe hears of them.
class StreamWatch {
 public:
  StreamWatch() = default;
  StreamWatch(const StreamWatch&) = delete;
  StreamWatch& operator=(const StreamWatch&) = delete;
  ~StreamWatch() {
    pactl_.kill();
    pactl_.waitForFinished();
  }

  // Starts pactl and returns once it hears the server: it has heard of a
  // client of the test's own coming and going. False when it does not.
  bool Start() {
    pactl_.start("pactl", {"subscribe"});
    if (!pactl_.waitForStarted()) return false;
    const QDeadlineTimer deadline(kChildMilliseconds);
    while (said_.isEmpty() && !deadline.hasExpired()) {
      QProcess client;
      client.start("pactl", {"info"});
      client.waitForFinished(kChildMilliseconds);
      if (pactl_.waitForReadyRead(kEventMilliseconds)) said_ += pactl_.readAll();
    }
    return !said_.isEmpty();
  }
  // Waits for a stream to start, then forgets every one so far; false when
  // none starts within the wait given.
  bool WaitForOne(int patienceMilliseconds) {
    const QDeadlineTimer deadline(patienceMilliseconds);
    while (!said_.contains(kNewStream) && pactl_.waitForReadyRead(int(deadline.remainingTime()))) {
      said_ += pactl_.readAll();
    }
    return std::exchange(said_, {}).contains(kNewStream);
  }
  // The streams started since the last one waited for, of those the server
  // has told of already.
  qsizetype Count() {
    while (pactl_.waitForReadyRead(0)) said_ += pactl_.readAll();
    return said_.count(kNewStream);
  }

 private:
  static constexpr char kNewStream[] = "'new' on sink-input";
  // Far more than pactl takes to print an event that the server has sent.
  static constexpr int kEventMilliseconds = 100;

  QProcess pactl_;
  QByteArray said_;
};

}  // namespace

// A sound theme of the test's own, named as the desktop's default theme, in
// which the sound "bell" is a tone of the middle pitch and no other sound is
// there. False when it cannot be written.
bool WriteTheme(const QString& dataFolder) {
  const QString theme = dataFolder + "/sounds/freedesktop";
  QFile index(theme + "/index.theme");
  return QDir().mkpath(theme + "/stereo") && index.open(QIODevice::WriteOnly) &&
         index.write("[Sound Theme]\nName=Test\nDirectories=stereo\n\n[stereo]\nOutputProfile=stereo\n") > 0 &&
         WriteTone(theme + "/stereo/bell.wav", kCueSeconds, kMiddleHertz);
}

// How the server goes away and comes back.
enum class Outage { Restart, AbsentAtACue, FrozenThenReplaced, FrozenTwiceThenReplaced, SessionManagerGone };
Q_DECLARE_METATYPE(Outage)

class SoundPlaybackTest : public QObject {
  Q_OBJECT

 public:
  explicit SoundPlaybackTest(PrivateSoundServer& server) : server_(server) {}

 private slots:
  void initTestCase();
  void playsTheFileOrTheDefaultSound_data();
  void playsTheFileOrTheDefaultSound();
  void newCueCutsOffTheOneBefore();
  void aPipeSwappedInHoldsNoCue();
  void namesTheStreamAsTheGames();
  void dropsTheCuesAStoppedServerHeldUp_data();
  void dropsTheCuesAStoppedServerHeldUp();
  void playsAgainOnceTheServerIsBack_data();
  void playsAgainOnceTheServerIsBack();
  void cleanupTestCase();

 private:
  void TakeAway(Outage outage);

  PrivateSoundServer& server_;
  QTemporaryDir noTheme_;
  QTemporaryDir theme_;
};

void SoundPlaybackTest::initTestCase() {
  // The cues are played under the names that the program gives Qt.
  QCoreApplication::setApplicationName(QString::fromLatin1(zarimbo::kProgramName));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(zarimbo::kAppId));
  QVERIFY(noTheme_.isValid());
  QVERIFY(theme_.isValid());
  QVERIFY(WriteTheme(theme_.path()));
  QVERIFY(WriteTone(BesideTest("sentinel.wav"), kSentinelSeconds, kHighHertz));
}

// The theme is the test's own, or none: the folders where libcanberra looks
// for themes are empty. The sentinel heard first means the cue made no sound;
// the bell, that it gave the theme's default sound and no other.
void SoundPlaybackTest::playsTheFileOrTheDefaultSound_data() {
  QTest::addColumn<WaveFile>("file");
  QTest::addColumn<bool>("theme");
  QTest::addColumn<QString>("heardFirst");
  QTest::newRow("a wave file") << WaveFile::Tone << true << "the cue's tone";
  QTest::newRow("no file") << WaveFile::Missing << true << "the theme's bell";
  QTest::newRow("not a wave file") << WaveFile::Text << true << "the theme's bell";
  QTest::newRow("65535 channels") << WaveFile::MostChannels << true << "the theme's bell";
  QTest::newRow("4294967295 Hz") << WaveFile::HighestRate << true << "the theme's bell";
  QTest::newRow("a pipe, not a file") << WaveFile::Pipe << true << "the theme's bell";
  QTest::newRow("a folder, not a file") << WaveFile::Folder << true << "the theme's bell";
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
  QVERIFY(PrepareWaveFile(BesideTest("card.wav"), file, kCueSeconds));
  QTemporaryDir cache;
  QVERIFY(cache.isValid());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CACHE_HOME", cache.path());
  const QString themes = theme ? theme_.path() : noTheme_.path();
  env.insert("XDG_DATA_HOME", themes);
  env.insert("XDG_DATA_DIRS", themes);
  MonitorRecorder recorder;
  QVERIFY(recorder.Start(PrivateSoundServer::Monitor()));

  QProcess game;
  game.setProcessEnvironment(env);
  game.start(BesideTest("play_cues"), {"card", kPauseBeforeSentinel, "sentinel", kPauseBeforeExit});

  QCOMPARE(Identify(recorder.FirstSound()), heardFirst);
  QVERIFY(game.waitForFinished(kChildMilliseconds));
  QCOMPARE(game.exitCode(), 0);
}

// A long low tone, and 20 ms later a high one: once the high tone is heard
// the low one is not, in any stretch after the one where they meet.
void SoundPlaybackTest::newCueCutsOffTheOneBefore() {
  QVERIFY(WriteTone(BesideTest("low.wav"), kLongCueSeconds, kLowHertz));
  QVERIFY(WriteTone(BesideTest("high.wav"), kCueSeconds, kHighHertz));
  MonitorRecorder recorder;
  QVERIFY(recorder.Start(PrivateSoundServer::Monitor()));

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

// A pipe renamed into card.wav's place again and again, between the tone
// and the pipe, as fast as the machine goes: no cue may wait on the pipe,
// whichever it finds there, and the next cue, with the tone in place, is
// heard. A thread that opened the pipe waits for a writer: the test's own
// opening for writing then succeeds, and lets it go.
void SoundPlaybackTest::aPipeSwappedInHoldsNoCue() {
  const QString card = BesideTest("card.wav");
  const QString tone = BesideTest("swapped.wav");
  QVERIFY(WriteTone(tone, kCueSeconds));
  PipeSwap swap(card, tone);
  QVERIFY2(swap.Error().isEmpty(), qPrintable(swap.Error()));
  int handedOn = 0;
  while (handedOn < kSwappedCues) {
    PlayWave("card");
    if (!SoundThread::Instance().WaitUntilHandedOn(kSwappedCueWait)) break;
    ++handedOn;
  }
  swap.Stop();
  QVERIFY2(!swap.LetGoOfReader(), "a cue opened the pipe and waited on it");
  QCOMPARE(handedOn, kSwappedCues);

  QFile::remove(card);
  QVERIFY(WriteTone(card, kCueSeconds));
  // The default sound of the last cue that found the pipe has died away.
  QTest::qSleep(std::atoi(kPauseBeforeSentinel));
  MonitorRecorder recorder;
  QVERIFY(recorder.Start(PrivateSoundServer::Monitor()));
  PlayWave("card");
  QCOMPARE(Identify(recorder.FirstSound()), QString("the cue's tone"));
}

// The desktop's sound settings show the cue under the game's name and icon,
// and treat it as a game's sound, not as an alert of the desktop's own.
void SoundPlaybackTest::namesTheStreamAsTheGames() {
  QVERIFY(WriteTone(BesideTest("card.wav"), kLongCueSeconds));
  PlayWave("card");

  QList<QJsonObject> streams;
  const QDeadlineTimer deadline(kChildMilliseconds);
  while (streams.isEmpty() && !deadline.hasExpired()) {
    QTest::qWait(20);
    streams = PlayingStreams();
  }
  QCOMPARE(streams.size(), 1);
  const QJsonObject& stream = streams.front();
  QCOMPARE(stream.value("application.name").toString(), QString(zarimbo::kProgramName));
  QCOMPARE(stream.value("application.id").toString(), QString(zarimbo::kAppId));
  QCOMPARE(stream.value("application.icon_name").toString(), QString(zarimbo::kAppId));
  QCOMPARE(stream.value("media.role").toString(), QString("game"));
}

// A server stopped (SIGSTOP) holds up every cue asked for meanwhile: the
// first, whose stream it was asked for, and, with clicks further apart,
// those connecting on the threads that take over and those waiting behind
// the last of them. Continued (SIGCONT) a second after the last click, it
// answers them all at once, long after their clicks: the first is stopped as
// soon as it starts, none of the others is asked for, and the next click's
// cue is heard. How soon the first is stopped is heard only where the sink
// plays on while the server is stopped; elsewhere the sink may render it
// whole once the server goes on. Among more clicks the first is silence, so
// that whatever is heard is of the others. The cue played before the stop
// takes the place of whatever sounded earlier, and shows the connection and
// the watch on the streams up.
void SoundPlaybackTest::dropsTheCuesAStoppedServerHeldUp_data() {
  QTest::addColumn<int>("spacedCues");
  QTest::addColumn<int>("burstCues");
  QTest::addColumn<QString>("firstCue");
  QTest::addColumn<qint64>("mostHeard");
  if (server_.SinkPlaysOnWhileFrozen()) {
    QTest::newRow("a click") << 1 << 0 << "card" << kMostOfALateCue;
  }
  QTest::newRow("clicks that leave threads behind, then a burst")
      << SoundThread::kMostLeftBehind + 1 << kBurstCues << "silence" << qint64{0};
}

void SoundPlaybackTest::dropsTheCuesAStoppedServerHeldUp() {
  QFETCH(int, spacedCues);
  QFETCH(int, burstCues);
  QFETCH(QString, firstCue);
  QFETCH(qint64, mostHeard);
  QVERIFY(WriteTone(BesideTest("card.wav"), kCueSeconds));
  QVERIFY(WriteSilence(BesideTest("silence.wav"), kCueSeconds));
  MonitorRecorder recorder;
  QVERIFY(recorder.Start(PrivateSoundServer::Monitor()));
  StreamWatch streams;
  QVERIFY(streams.Start());
  PlayWave("card");
  QVERIFY2(HeardCue(recorder), "the cue was not heard before the server was stopped");
  QVERIFY2(streams.WaitForOne(kChildMilliseconds), "pactl did not hear of the cue's stream");

  server_.Freeze();
  for (int cue = 0; cue < spacedCues; ++cue) {
    PlayWave(cue == 0 ? firstCue.toStdString() : "card");
    QTest::qSleep(int(kHeldUp.count()));
  }
  for (int cue = 0; cue < burstCues; ++cue) PlayWave("card");
  QTest::qSleep(int(kHeldUp.count()));
  server_.Thaw();

  QVERIFY(SoundThread::Instance().WaitUntilHandedOn(std::chrono::milliseconds(kChildMilliseconds)));
  const std::vector<qint16> late = recorder.FirstSound(kEndingSilence, kStaleCueMilliseconds);
  QVERIFY2(qint64(late.size()) <= mostHeard,
           qPrintable(QString("%1 s of the cues held up by the stopped server were played once it went on")
                          .arg(double(late.size()) / kToneRate)));
  const qsizetype started = streams.Count();
  QVERIFY2(started <= 1, qPrintable(QString("the server was asked for %1 streams once it went on, where only "
                                            "the first click's had reached it")
                                        .arg(started)));
  PlayWave("card");
  QVERIFY2(HeardCue(recorder), "the cue after the server went on was not heard");
}

// A server that restarts leaves the sound thread with a dead connection,
// which it must replace rather than go silent for good, and one that is not
// there at a cue leaves it with none, to be made at the next. A server that
// hangs holds the thread's call for half a minute or more, and WirePlumber
// gone leaves PipeWire holding every new stream unlinked: a fresh thread
// serves the next cue once a server answers again. The cue heard first shows
// that the thread had a connection to lose.
void SoundPlaybackTest::playsAgainOnceTheServerIsBack_data() {
  QTest::addColumn<Outage>("outage");
  QTest::newRow("restarted") << Outage::Restart;
  QTest::newRow("gone at a cue, then started") << Outage::AbsentAtACue;
  QTest::newRow("frozen, then replaced") << Outage::FrozenThenReplaced;
  QTest::newRow("frozen over two cues, then replaced") << Outage::FrozenTwiceThenReplaced;
  if (server_.HasSessionManager()) {
    QTest::newRow("session manager gone, then all restarted") << Outage::SessionManagerGone;
  }
}

void SoundPlaybackTest::playsAgainOnceTheServerIsBack() {
  QFETCH(Outage, outage);
  QVERIFY(WriteTone(BesideTest("card.wav"), kCueSeconds));
  {
    MonitorRecorder recorder;
    QVERIFY(recorder.Start(PrivateSoundServer::Monitor()));
    PlayWave("card");
    QVERIFY2(HeardCue(recorder), "the cue was not heard before the server went away");
  }
  TakeAway(outage);
  if (QTest::currentTestFailed()) return;
  {
    MonitorRecorder recorder;
    QVERIFY(recorder.Start(PrivateSoundServer::Monitor()));

    PlayWave("card");

    QVERIFY2(HeardCue(recorder), "the cue was not heard once the server was back");
  }
  if (outage != Outage::FrozenThenReplaced && outage != Outage::FrozenTwiceThenReplaced) return;
  // The cues left behind with the frozen server fail once that server ends,
  // and must not be played on the new one.
  MonitorRecorder recorder;
  QVERIFY(recorder.Start(PrivateSoundServer::Monitor()));
  QVERIFY(SoundThread::Instance().WaitUntilHandedOn(std::chrono::milliseconds(kChildMilliseconds)));
  server_.KillReplaced();
  QVERIFY2(recorder.FirstSound(kEndingSilence, kStaleCueMilliseconds).empty(),
           "the cue held up by the frozen server was played on the new one");
}

// Takes the server away in the way given and brings it back, with cues asked
// for while it is gone, each held up for longer than the module gives it.
void SoundPlaybackTest::TakeAway(Outage outage) {
  switch (outage) {
    case Outage::Restart:
      server_.Stop();
      break;
    case Outage::AbsentAtACue:
      server_.Stop();
      PlayWave("card");
      QVERIFY2(SoundThread::Instance().WaitUntilHandedOn(std::chrono::milliseconds(kChildMilliseconds)),
               "the cue found no server and still did not come back");
      break;
    case Outage::FrozenThenReplaced:
    case Outage::FrozenTwiceThenReplaced:
      // Twice: the first thread held up is left behind, the second is held
      // up too, and the cue after them must still reach the new server.
      server_.Freeze();
      for (int cue = 0; cue < (outage == Outage::FrozenThenReplaced ? 1 : 2); ++cue) {
        PlayWave("card");
        QTest::qSleep(int(kHeldUp.count()));
      }
      QVERIFY2(server_.Replace().isEmpty(), "no server to replace the frozen one");
      return;
    case Outage::SessionManagerGone:
      server_.KillSessionManager();
      // Each held-up cue leaves its thread behind, and the last one waits
      // behind a held-up thread, since only so many are left behind.
      for (int cue = 0; cue < SoundThread::kMostLeftBehind + 2; ++cue) {
        PlayWave("card");
        QTest::qSleep(int(kHeldUp.count()));
      }
      server_.Stop();
      break;
  }
  const QString reason = server_.Start();
  QVERIFY2(reason.isEmpty(), qPrintable(reason));
}

void SoundPlaybackTest::cleanupTestCase() {
  for (const char* name :
       {"card.wav", "silence.wav", "sentinel.wav", "low.wav", "high.wav", "swapped.wav", "swapped.pipe"}) {
    QFile::remove(BesideTest(name));
  }
}

int main(int argc, char** argv) { return ExecWithStartedFixture<SoundPlaybackTest, PrivateSoundServer>(argc, argv); }
#include "test_sound_playback.moc"
