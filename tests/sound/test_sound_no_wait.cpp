// PlayWave never makes anyone wait for the sound server: not the caller, not
// the program's exit, and it writes nothing to the terminal; and a server
// that hangs costs the program no more than a few threads left behind.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "../support/beside_test.h"
#include "../support/missing_part.h"
#include "private_sound_server.h"
#include "program/program_folder.h"
#include "sound/sound_module.h"
#include "sound/sound_thread.h"
#include "test_wave.h"

using zarimbo::SoundModule::SoundThread;

namespace {

// A cue of the test's own, from the wave files written beside it.
void PlayWave(const std::string& name) { zarimbo::SoundModule::PlayWave(zarimbo::ProgramFolder(), name); }

}  // namespace

namespace {

// A call only hands the request on. One that waited for the frozen server
// would not return at all, or only when the client library gave up on it,
// seconds later; a second is room enough for a sanitized build on a busy
// machine.
constexpr qint64 kCallMilliseconds = 1000;
// From its last cue to its end the program takes at most the second that the
// module gives a silent server, and its own teardown.
constexpr int kExitMilliseconds = 5000;
// Far more than the program takes to start and pass on its cue.
constexpr int kCuesMilliseconds = 20000;

// Cues each held up by the frozen server for longer than the module gives
// it, so that each may leave a thread behind.
constexpr int kHeldUpCues = 6;
constexpr auto kHeldUp = SoundThread::kMostHandOnTime * 2;
// The sound thread in use and those left behind, each with the client
// library's own thread; and the files that their connections hold, eight
// each.
constexpr int kMostSoundThreads = 2 * (SoundThread::kMostLeftBehind + 1);
constexpr int kMostSoundFiles = 8 * (SoundThread::kMostLeftBehind + 1);

// What the process holds: its threads, or its open files.
int Entries(const char* folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}
int Threads() { return Entries("/proc/self/task"); }
int OpenFiles() { return Entries("/proc/self/fd"); }

}  // namespace

class SoundNoWaitTest : public QObject {
  Q_OBJECT

 public:
  explicit SoundNoWaitTest(PrivateSoundServer& server) : server_(server) {}

 private slots:
  void initTestCase();
  void callsReturnAtOnce();
  void leavesAFewThreadsBehindAtMost();
  void exitIsQuickAndQuiet_data();
  void exitIsQuickAndQuiet();
  void cleanupTestCase();

 private:
  PrivateSoundServer& server_;
  QTemporaryDir elsewhere_;
  int threadsBefore_ = 0;
  int filesBefore_ = 0;
};

// The cue's file is there, so only the server can hold a call up; and the
// server is frozen, so one that is waited for never answers. No cue has
// started a sound thread yet.
void SoundNoWaitTest::initTestCase() {
  threadsBefore_ = Threads();
  filesBefore_ = OpenFiles();
  QVERIFY(elsewhere_.isValid());
  QVERIFY(WriteTone(BesideTest("card.wav"), 0.1));
  server_.Freeze();
}

// The first call also starts the sound thread; the burst overruns its queue.
void SoundNoWaitTest::callsReturnAtOnce() {
  for (int call = 0; call < 20; ++call) {
    QElapsedTimer timer;
    timer.start();
    PlayWave("card");
    QVERIFY2(timer.elapsed() < kCallMilliseconds, qPrintable(QString("call %1").arg(call)));
  }
}

// Each cue held up too long leaves its thread and connection behind, but
// once as many as may be are left behind the next stays held up: a server
// frozen for good never makes the threads and open files grow past them.
void SoundNoWaitTest::leavesAFewThreadsBehindAtMost() {
  for (int cue = 0; cue < kHeldUpCues; ++cue) {
    PlayWave("card");
    QTest::qSleep(int(kHeldUp.count()));
    QVERIFY2(
        Threads() <= threadsBefore_ + kMostSoundThreads,
        qPrintable(
            QString("%1 threads before the first cue, %2 after cue %3").arg(threadsBefore_).arg(Threads()).arg(cue)));
    QVERIFY2(OpenFiles() <= filesBefore_ + kMostSoundFiles,
             qPrintable(QString("%1 open files before the first cue, %2 after cue %3")
                            .arg(filesBefore_)
                            .arg(OpenFiles())
                            .arg(cue)));
  }
}

void SoundNoWaitTest::exitIsQuickAndQuiet_data() {
  QTest::addColumn<QProcessEnvironment>("env");
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("DISPLAY");
  env.remove("WAYLAND_DISPLAY");

  QProcessEnvironment frozen = env;
  frozen.insert("PULSE_SERVER", server_.Address());
  QTest::newRow("server that never answers") << frozen;

  QProcessEnvironment dead = env;
  dead.insert("PULSE_SERVER", "unix:" + elsewhere_.filePath("no-server"));
  QTest::newRow("socket without a server") << dead;

  // ALSA, with no sound card, writes its errors to the terminal.
  QProcessEnvironment alsa = dead;
  alsa.insert("CANBERRA_DRIVER", "alsa");
  QTest::newRow("ALSA asked for") << alsa;

  // The client's own defaults, with nothing at the places it looks and no
  // daemon started on its behalf.
  QProcessEnvironment unnamed = env;
  unnamed.remove("PULSE_SERVER");
  unnamed.insert("HOME", elsewhere_.path());
  unnamed.insert("XDG_RUNTIME_DIR", elsewhere_.path());
  unnamed.insert("PULSE_CLIENTCONFIG", elsewhere_.filePath("client.conf"));
  QTest::newRow("no server named") << unnamed;
}

void SoundNoWaitTest::exitIsQuickAndQuiet() {
  QFETCH(QProcessEnvironment, env);
  QFile config(elsewhere_.filePath("client.conf"));
  QVERIFY(config.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QVERIFY(config.write("autospawn = no\n") > 0);
  config.close();

  QProcess game;
  game.setProcessEnvironment(env);
  game.start(BesideTest("play_cues"), {"card"});
  QVERIFY2(game.waitForReadyRead(kCuesMilliseconds), "the program did not get through its cue");
  QVERIFY2(game.waitForFinished(kExitMilliseconds), "the program hangs at exit");
  QCOMPARE(game.exitStatus(), QProcess::NormalExit);
  QCOMPARE(game.exitCode(), 0);
  QCOMPARE(QString::fromLocal8Bit(game.readAllStandardError()), QString());
}

// The calls of this process are still waiting on the frozen server.
void SoundNoWaitTest::cleanupTestCase() {
  server_.Thaw();
  QFile::remove(BesideTest("card.wav"));
}

int main(int argc, char** argv) { return ExecWithStartedFixture<SoundNoWaitTest, PrivateSoundServer>(argc, argv); }
#include "test_sound_no_wait.moc"
