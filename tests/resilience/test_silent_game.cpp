// The game with its real sound cue and no cue of its own to play: no
// card.wav, a card.wav that is no sound or no file at all (these give the
// sound theme's default sound instead), or no sound server behind the
// socket. Every click that would sound returns, the game goes on as it would
// with its sound, and a long game leaves no file open behind it.
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "../sound/private_sound_server.h"
#include "../sound/test_wave.h"
#include "../support/beside_test.h"
#include "../support/missing_part.h"
#include "../support/table_fixture.h"
#include "program/program_folder.h"
#include "sound/sound_module.h"
#include "sound/sound_thread.h"

using namespace zarimbo;

namespace {

// Far more than any click takes, sanitized or not; a cue that waited for the
// server or for the file would wait much longer, perhaps for ever.
constexpr unsigned kHangSeconds = 10;

// Turns of the stock in a long game, and the files that may stay open after
// it: the sound server's connection, made during the game.
constexpr int kLongGameTurns = 200;
constexpr int kOpenFilesSlack = 16;
// Far more than handing a cue to the sound server takes, or finding that
// there is none.
constexpr std::chrono::seconds kHandOnSeconds{10};

// Written before each click, since the alarm's handler may only write it.
char hangReport[128] = "";

void ReportHang(int) {
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, hangReport, std::strlen(hangReport));
  _exit(EXIT_FAILURE);
}

int OpenFiles() {
  return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size();
}

}  // namespace

class SilentGameTest : public QObject {
  Q_OBJECT

 public:
  explicit SilentGameTest(PrivateSoundServer& server) : server_(server) {}

 private slots:
  void initTestCase();
  void gameGoesOnWithoutSound_data();
  void gameGoesOnWithoutSound();
  void cleanupTestCase();

 private:
  void Click(Form1& form, QPoint tablePoint, const char* what);
  void LongGame(Form1& form);

  PrivateSoundServer& server_;
  bool serverRunning_ = true;
};

// The game reads its card faces from its own folder: this test has one of
// its own, so that it alone decides what card.wav is there.
void SilentGameTest::initTestCase() {
  for (int16_t card = 1; card <= kCardsInPack; ++card) {
    const QString name = QString("card%1.gif").arg(card);
    QVERIFY(CopyBesideTest(ZARIMBO_CARD_DIR "/" + name, name));
  }
  // Open files are counted there.
  QVERIFY(QDir("/proc/self/fd").exists());
  std::signal(SIGALRM, ReportHang);
}

// The server goes away for the last rows: a connection that was working
// is lost first, then none can be made at all.
void SilentGameTest::gameGoesOnWithoutSound_data() {
  QTest::addColumn<WaveFile>("file");
  QTest::addColumn<bool>("server");
  QTest::newRow("no card.wav") << WaveFile::Missing << true;
  QTest::newRow("card.wav is text") << WaveFile::Text << true;
  QTest::newRow("card.wav cut short") << WaveFile::CutShort << true;
  QTest::newRow("card.wav is a folder") << WaveFile::Folder << true;
  QTest::newRow("card.wav is a pipe") << WaveFile::Pipe << true;
  QTest::newRow("no sound server") << WaveFile::Tone << false;
  QTest::newRow("no card.wav, no sound server") << WaveFile::Missing << false;
}

// A king, a pair and three turns of the stock: six cues; then a long game.
void SilentGameTest::gameGoesOnWithoutSound() {
  QFETCH(WaveFile, file);
  QFETCH(bool, server);
  QVERIFY(PrepareWaveFile(BesideTest("card.wav"), file));
  if (!server && serverRunning_) server_.Stop();
  serverRunning_ = server;

  Form1 form([](const std::string& name) { SoundModule::PlayWave(ProgramFolder(), name); }, ProgramFolder());
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  form.mnuGame_Click();
  PutInDeck(form.game(), DeckWith({{22, 13}, {23, 6}, {24, 7}}));

  Click(form, {30, 270}, "the king");
  QCOMPARE(form.game().State().RemovedCount, 1);
  Click(form, {100, 270}, "the six");
  Click(form, {180, 270}, "the seven");
  QCOMPARE(form.game().State().RemovedCount, 3);
  QCOMPARE(lblLeft(form).text(), QString("Cards left 25"));
  for (const int16_t shown : {32, 35, 38}) {
    Click(form, {40, 50}, "the deck");
    QCOMPARE(form.game().State().StockPos, shown);
    QCOMPARE(TableFixture::Shown(Pic(form, kStockPlace)), form.game().State().Deck(shown));
  }
  LongGame(form);
}

void SilentGameTest::cleanupTestCase() { QFile::remove(BesideTest("card.wav")); }

// Every file that the cues open is closed again, a broken card.wav and the
// default sound played in its place alike: a game that kept one open at each
// cue would run out of them, a thousand cues on, and could no longer read its
// card faces. Each turn waits until its cue has been handed on, so that none
// is dropped from a full queue, however slow the machine: every cue gets its
// chance to leave a file open.
void SilentGameTest::LongGame(Form1& form) {
  const int before = OpenFiles();
  for (int turn = 0; turn < kLongGameTurns; ++turn) {
    Click(form, {40, 50}, "the deck");
    QVERIFY2(SoundModule::SoundThread::Instance().WaitUntilHandedOn(kHandOnSeconds),
             qPrintable(QString("the cue of turn %1 was not handed on").arg(turn)));
  }
  QTRY_VERIFY2_WITH_TIMEOUT(OpenFiles() <= before + kOpenFilesSlack,
                            qPrintable(QString("%1 files open before the game, %2 after").arg(before).arg(OpenFiles())),
                            5000);
}

// A click through the window, which must come back within the bound.
void SilentGameTest::Click(Form1& form, QPoint tablePoint, const char* what) {
  std::snprintf(hangReport, sizeof hangReport, "FAIL: the click on %s does not return\n", what);
  alarm(kHangSeconds);
  QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, TableArea(form).mapTo(&form, tablePoint));
  alarm(0);
}

// The server is the test's own, so that the file rows reach a server that
// reads the file.
int main(int argc, char** argv) {
  return ExecWithStartedFixture<SilentGameTest, PrivateSoundServer, QApplication>(argc, argv);
}
#include "test_silent_game.moc"
