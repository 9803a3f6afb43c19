#include "game_on_x_server.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace {

// Each step takes well under a second; the bound only keeps a hung server,
// game or tool from holding up the test.
constexpr int kPatienceMilliseconds = 20000;

// The menu bar and the table at twice their size, at the window's place.
constexpr char kScreen[] = "2048x1200x24";

// A test that crashes or is killed takes what it started with it.
void EndWithTheTest(QProcess& process) {
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void Stop(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(kPatienceMilliseconds)) {
    process.kill();
    process.waitForFinished();
  }
}

}  // namespace

GameOnXServer::GameOnXServer() : server_("xvfb", dir_.filePath("xvfb"), {kScreen}) {
  // A home of the game's own, so that no setting or cache of the person
  // running the tests takes part, and no sound server is started for it.
  QDir(dir_.path()).mkpath("home/.config/pulse");
  QDir(dir_.path()).mkpath("runtime");
  QFile::setPermissions(dir_.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QFile conf(dir_.filePath("home/.config/pulse/client.conf"));
  if (conf.open(QIODevice::WriteOnly)) conf.write("autospawn = no\n");
}

GameOnXServer::~GameOnXServer() { StopGame(); }

QString GameOnXServer::Start() {
  if (QStandardPaths::findExecutable("xdotool").isEmpty()) return "xdotool is not installed (make deps installs it)";
  if (!dir_.isValid()) return "no temporary folder: " + dir_.errorString();
  const QString problem = server_.Start();
  display_ = server_.Address();
  return problem;
}

QProcessEnvironment GameOnXServer::Environment() const {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name :
       {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER", "XDG_CONFIG_HOME",
        "XDG_CACHE_HOME", "XDG_DATA_HOME", "XAUTHORITY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
        "QT_ENABLE_HIGHDPI_SCALING", "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI"}) {
    environment.remove(name);
  }
  environment.insert("DISPLAY", display_);
  environment.insert("HOME", dir_.filePath("home"));
  environment.insert("XDG_RUNTIME_DIR", dir_.filePath("runtime"));
  return environment;
}

QString GameOnXServer::StartGame(const QString& scaleFactor) {
  const QString program = qEnvironmentVariable("ZARIMBO_PROGRAM");
  if (!QFile::exists(program)) return "ZARIMBO_PROGRAM does not name the game: " + program;
  QProcessEnvironment environment = Environment();
  environment.insert("QT_SCALE_FACTOR", scaleFactor);
  game_.setProcessEnvironment(environment);
  game_.setWorkingDirectory(dir_.path());
  game_.setProcessChannelMode(QProcess::MergedChannels);
  game_.setStandardOutputFile(dir_.filePath("game.log"));
  EndWithTheTest(game_);
  game_.start(program, {});
  if (!game_.waitForStarted(kPatienceMilliseconds)) return "the game does not start: " + game_.errorString();
  window_ = FindWindow();
  if (!window_.isEmpty()) return {};
  QFile log(dir_.filePath("game.log"));
  return "no window of the game came up; its output:\n" +
         (log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString());
}

// Without --sync, which could wait for ever: asked again until the window
// is there.
QString GameOnXServer::FindWindow() {
  const QDeadlineTimer deadline(kPatienceMilliseconds);
  while (!deadline.hasExpired() && game_.state() == QProcess::Running) {
    QByteArray found;
    if (Run("xdotool", {"search", "--onlyvisible", "--name", "^Zarimbo$"}, Environment(), &found)) {
      return QString::fromLatin1(found).section('\n', 0, 0).trimmed();
    }
    QThread::msleep(100);
  }
  return {};
}

void GameOnXServer::StopGame() {
  Stop(game_);
  window_.clear();
}

bool GameOnXServer::Key(const QString& keys) {
  // With no window manager nothing else gives the window the input focus.
  return Run("xdotool", {"windowfocus", "--sync", window_, "key", "--clearmodifiers", keys}, Environment());
}

bool GameOnXServer::Click(QPoint pixel) {
  return Run("xdotool", {"mousemove", QString::number(pixel.x()), QString::number(pixel.y()), "click", "1"},
             Environment());
}

QImage GameOnXServer::Screen() {
  QProcessEnvironment environment = Environment();
  // The probe is a helper of the test: what it leaves at exit is not the
  // game's to answer for.
  environment.insert("ASAN_OPTIONS", "detect_leaks=0");
  const QString file = dir_.filePath("screen.png");
  QFile::remove(file);
  if (!Run(qEnvironmentVariable("ZARIMBO_SCREEN_PROBE"), {"save", file}, environment)) return {};
  return QImage(file).convertToFormat(QImage::Format_RGB32);
}

bool GameOnXServer::Run(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                        QByteArray* output) {
  QProcess process;
  process.setProcessEnvironment(environment);
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  EndWithTheTest(process);
  process.start(program, arguments);
  if (!process.waitForFinished(kPatienceMilliseconds)) {
    process.kill();
    process.waitForFinished();
    return false;
  }
  if (output != nullptr) *output = process.readAllStandardOutput();
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}
