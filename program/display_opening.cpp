#include "program/display_opening.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QStringList>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

#include "program/fatal_error.h"
#include "program/translations.h"

namespace zarimbo {
namespace {

// The texts of the report of a display that did not open.
struct DisplayOpening {
  Q_DECLARE_TR_FUNCTIONS(DisplayOpening)
};

#ifdef Q_OS_UNIX
// libwayland writes its complaints straight to standard error, also when Qt
// then falls back to X11 and the game opens there: a player would read an
// error where there is none. While the display opens, standard error goes
// to a file of its own, dropped afterwards.
int savedStderr = -1;

void HoldBackStderr() {
  std::FILE* sink = std::tmpfile();
  if (sink == nullptr) return;
  std::fflush(stderr);
  savedStderr = dup(STDERR_FILENO);
  dup2(fileno(sink), STDERR_FILENO);
  std::fclose(sink);
}

void RestoreStderr() {
  if (savedStderr < 0) return;
  dup2(savedStderr, STDERR_FILENO);
  close(savedStderr);
  savedStderr = -1;
}
#else
void HoldBackStderr() {}
void RestoreStderr() {}
#endif

// What the command line asked Qt for, read before Qt takes its options.
struct Asked {
  QString platform;
  QString display;
  std::filesystem::path programFolder;
};
Asked asked;

// The value after a Qt option such as -platform, if it is given.
QString OptionValue(int argc, char** argv, const char* option) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], option) == 0) return QString::fromLocal8Bit(argv[i + 1]);
  }
  return {};
}

QString Environment(const char* name) { return qEnvironmentVariable(name); }

// The platforms Qt tries, in order: the one asked for, or on a Wayland
// desktop Wayland and then X11, elsewhere X11.
QStringList PlatformsTried() {
  QString platforms = asked.platform.isEmpty() ? Environment("QT_QPA_PLATFORM") : asked.platform;
  if (platforms.isEmpty()) {
    const bool waylandDesktop =
        !Environment("WAYLAND_DISPLAY").isEmpty() || Environment("XDG_SESSION_TYPE") == QLatin1String("wayland");
    platforms = waylandDesktop ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
  }
  QStringList names;
  for (const QString& platform : platforms.split(';', Qt::SkipEmptyParts)) names.append(platform.section(':', 0, 0));
  return names;
}

// Whether a platform plugin of that name is installed where Qt looks.
bool Installed(const QString& platform) {
  for (const QString& folder : QCoreApplication::libraryPaths()) {
    const QDir platforms(folder + QStringLiteral("/platforms"));
    for (const QString& file : platforms.entryList(QDir::Files)) {
      const QJsonObject data = QPluginLoader(platforms.filePath(file)).metaData();
      if (data.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray().contains(platform)) {
        return true;
      }
    }
  }
  return false;
}

// Why the X11 platform found no display.
QString X11Reason() {
  if (!asked.display.isEmpty()) return DisplayOpening::tr("cannot connect to the X server at %1").arg(asked.display);
  if (Environment("DISPLAY").isEmpty()) return DisplayOpening::tr("DISPLAY is not set");
  return DisplayOpening::tr("cannot connect to the X server at DISPLAY %1").arg(Environment("DISPLAY"));
}

// Why the Wayland platform found no compositor.
QString WaylandReason() {
  const QString runtime = Environment("XDG_RUNTIME_DIR");
  if (runtime.isEmpty()) return DisplayOpening::tr("XDG_RUNTIME_DIR is not set");
  const QString display = Environment("WAYLAND_DISPLAY");
  const QString socket = QDir(runtime).filePath(display.isEmpty() ? QStringLiteral("wayland-0") : display);
  QString reason = display.isEmpty() ? DisplayOpening::tr("WAYLAND_DISPLAY is not set, and no compositor at %1")
                                     : DisplayOpening::tr("no compositor at %1");
  reason = reason.arg(socket);
  if (QFileInfo::exists(socket)) return reason;
  //: A reason and, in brackets, the system's own word for it.
  return DisplayOpening::tr("%1 (%2)").arg(reason, QString::fromLocal8Bit(std::strerror(ENOENT)));
}

// A window system's name and why it did not open.
QString Part(const QString& system, const QString& reason) {
  //: One window system tried: %1 is its name, as in "X11" or "Wayland", %2 why it did not open.
  return DisplayOpening::tr("%1: %2").arg(system, reason);
}

// One platform's part of the report.
QString Describe(const QString& platform) {
  const bool wayland = platform.startsWith(QLatin1String("wayland"));
  if (!Installed(platform)) {
    if (wayland) {
      return Part(QStringLiteral("Wayland"),
                  DisplayOpening::tr("Qt's Wayland plugin is not installed (package qt6-wayland)"));
    }
    return Part(platform, DisplayOpening::tr("no such Qt platform plugin"));
  }
  if (wayland) return Part(QStringLiteral("Wayland"), WaylandReason());
  if (platform == QLatin1String("xcb")) return Part(QStringLiteral("X11"), X11Reason());
  return Part(platform, DisplayOpening::tr("it did not start"));
}

// Qt ends the program with a fatal message when no platform could start,
// an abort and a screenful of advice, which the report replaces; everything
// it says before is held back.
void HoldBack(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  RestoreStderr();
  // The application is being made, and has no translations yet.
  InstallTranslations(asked.programFolder);
  QStringList parts;
  for (const QString& platform : PlatformsTried()) parts.append(Describe(platform));
  //: Between the parts of the report of a display that did not open, one for
  //: each window system tried.
  const QString between = DisplayOpening::tr("; ");
  //: An error that ends the game: %1 names each window system tried and why
  //: it did not open.
  PrintError(DisplayOpening::tr("cannot open a display: %1").arg(parts.join(between)));
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

std::unique_ptr<Application> OpenDisplay(int& argc, char** argv, const std::filesystem::path& programFolder) {
  asked = {OptionValue(argc, argv, "-platform"), OptionValue(argc, argv, "-display"), programFolder};
  HoldBackStderr();
  qInstallMessageHandler(HoldBack);
  auto app = std::make_unique<Application>(argc, argv);
  qInstallMessageHandler(nullptr);
  RestoreStderr();
  return app;
}

}  // namespace zarimbo
