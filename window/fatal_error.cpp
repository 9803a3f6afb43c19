#include "fatal_error.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <cstdio>
#include <cstdlib>

namespace zarimbo {

void FatalError(const QString& message) {
  std::fprintf(stderr, "zarimbo: %s\n", qUtf8Printable(message));
  std::fflush(stderr);
  // On the offscreen platform nobody could ever close the box, and only the
  // window's own thread may show one.
  const QCoreApplication* app = QCoreApplication::instance();
  if (qobject_cast<const QApplication*>(app) != nullptr && QThread::currentThread() == app->thread() &&
      QGuiApplication::platformName() != QLatin1String("offscreen")) {
    QMessageBox::critical(nullptr, QStringLiteral("Zarimbo"), message);
  }
  // The game cannot go on; leave at once, as a run-time error does, without
  // unwinding through the handler that failed.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace zarimbo
