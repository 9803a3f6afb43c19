#include "program/fatal_error.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <cstdio>
#include <cstdlib>

#include "program/version.h"

namespace zarimbo {

void PrintError(const QString& message) {
  std::fprintf(stderr, "%s: %s\n", kCommandName, qUtf8Printable(message));
  std::fflush(stderr);
}

void FatalError(const QString& message) {
  PrintError(message);
  // On the offscreen platform nobody could ever close the box, and only the
  // window's own thread may show one.
  const QCoreApplication* app = QCoreApplication::instance();
  if (qobject_cast<const QApplication*>(app) != nullptr && QThread::currentThread() == app->thread() &&
      QGuiApplication::platformName() != QLatin1String("offscreen")) {
    QMessageBox::critical(nullptr, QString::fromLatin1(kProgramName), message);
  }
  // The game cannot go on; leave at once, as a run-time error does, without
  // unwinding through the handler that failed.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace zarimbo
