#include "display_opening.h"

#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace zarimbo {
namespace {

// A platform that Qt tried, and what it said before giving it up.
struct Attempt {
  QString platform;
  bool installed = true;
  QStringList said;
};

// What Qt has said so far while starting, in order.
QStringList heldBack;

#ifdef Q_OS_UNIX
// libwayland writes its complaints straight to standard error; while the
// display opens, that goes to a file of its own, dropped afterwards.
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
  std::fflush(stderr);
  dup2(savedStderr, STDERR_FILENO);
  close(savedStderr);
  savedStderr = -1;
}
#else
void HoldBackStderr() {}
void RestoreStderr() {}
#endif

// The platforms Qt tried, from its own account: each attempt ends with a
// line of the plugin loader's that names the platform.
QList<Attempt> Attempts() {
  static const QRegularExpression notLoaded(QStringLiteral(R"re(Could not load the Qt platform plugin "([^"]+)")re"));
  static const QRegularExpression notFound(QStringLiteral(R"re(Could not find the Qt platform plugin "([^"]+)")re"));
  QList<Attempt> attempts;
  QStringList said;
  for (const QString& message : std::as_const(heldBack)) {
    const QRegularExpressionMatch loaded = notLoaded.match(message);
    const QRegularExpressionMatch found = notFound.match(message);
    if (loaded.hasMatch() || found.hasMatch()) {
      attempts.append({(loaded.hasMatch() ? loaded : found).captured(1), !found.hasMatch(), said});
      said.clear();
    } else {
      said.append(message.trimmed());
    }
  }
  return attempts;
}

QString Environment(const char* name) { return qEnvironmentVariable(name); }

// Why the X11 platform found no display.
QString X11Reason() {
  if (Environment("DISPLAY").isEmpty()) return QStringLiteral("DISPLAY is not set");
  return QStringLiteral("cannot connect to the X server at DISPLAY %1").arg(Environment("DISPLAY"));
}

// Why the Wayland platform found no compositor, with libwayland's reason
// (from "Failed to create wl_display (...)") where it gave one.
QString WaylandReason(const QStringList& said) {
  if (Environment("XDG_RUNTIME_DIR").isEmpty()) return QStringLiteral("XDG_RUNTIME_DIR is not set");
  static const QRegularExpression failed(QStringLiteral(R"re(Failed to create wl_display \((.*)\))re"));
  QString why;
  for (const QString& line : said) {
    if (const QRegularExpressionMatch match = failed.match(line); match.hasMatch()) why = match.captured(1);
  }
  const QString display = Environment("WAYLAND_DISPLAY");
  const QString socket = display.startsWith('/') ? display
                                                 : Environment("XDG_RUNTIME_DIR") + '/' +
                                                       (display.isEmpty() ? QStringLiteral("wayland-0") : display);
  QString reason = display.isEmpty() ? QStringLiteral("WAYLAND_DISPLAY is not set, and no compositor at %1")
                                     : QStringLiteral("no compositor at %1");
  reason = reason.arg(socket);
  return why.isEmpty() ? reason : reason + QStringLiteral(" (%1)").arg(why);
}

// One platform's part of the report.
QString Describe(const Attempt& attempt) {
  const bool wayland = attempt.platform.startsWith(QLatin1String("wayland"));
  if (!attempt.installed) {
    if (wayland) return QStringLiteral("Wayland: Qt's Wayland plugin is not installed (package qt6-wayland)");
    return QStringLiteral("%1: no such Qt platform plugin").arg(attempt.platform);
  }
  if (wayland) return QStringLiteral("Wayland: ") + WaylandReason(attempt.said);
  if (attempt.platform == QLatin1String("xcb")) return QStringLiteral("X11: ") + X11Reason();
  const QString said = attempt.said.join(QStringLiteral("; "));
  return attempt.platform + QStringLiteral(": ") + (said.isEmpty() ? QStringLiteral("it did not start") : said);
}

[[noreturn]] void ReportFailure(const QString& fatal) {
  RestoreStderr();
  QStringList parts;
  for (const Attempt& attempt : Attempts()) parts.append(Describe(attempt));
  const QString reason = parts.isEmpty() ? fatal.section('\n', 0, 0).trimmed() : parts.join(QStringLiteral("; "));
  std::fprintf(stderr, "zarimbo: cannot open a display: %s\n", qUtf8Printable(reason));
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

// Qt ends the program with a fatal message when no platform could start.
void HoldBack(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) ReportFailure(message);
  heldBack.append(message);
}

}  // namespace

std::unique_ptr<Application> OpenDisplay(int& argc, char** argv) {
  HoldBackStderr();
  qInstallMessageHandler(HoldBack);
  auto app = std::make_unique<Application>(argc, argv);
  qInstallMessageHandler(nullptr);
  RestoreStderr();
  heldBack.clear();
  return app;
}

}  // namespace zarimbo
