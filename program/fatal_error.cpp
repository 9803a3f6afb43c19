#include "program/fatal_error.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "program/terminal_escapes.h"
#include "program/translations.h"
#include "program/version.h"

namespace zarimbo {
namespace {

#ifdef Q_OS_WIN
// Windows' own error box, as a run-time error shows it: it needs no
// application object and may come from any thread, and while it is open the
// thread's windows take no input.
void ShowErrorBox(const QString& message) {
  MessageBoxW(nullptr, qUtf16Printable(message), qUtf16Printable(QString::fromLatin1(kProgramName)),
              MB_OK | MB_ICONERROR | MB_TASKMODAL);
}
#else
// On the offscreen platform nobody could ever close the box, and only the
// window's own thread may show one.
void ShowErrorBox(const QString& message) {
  const QCoreApplication* app = QCoreApplication::instance();
  if (qobject_cast<const QApplication*>(app) != nullptr && QThread::currentThread() == app->thread() &&
      QGuiApplication::platformName() != QLatin1String("offscreen")) {
    QMessageBox::critical(nullptr, QString::fromLatin1(kProgramName), message);
  }
}
#endif

}  // namespace

// A name in the message, of a file or a folder, may hold any character but
// the slash: escaped, it neither breaks the line nor drives the terminal.
void PrintError(const QString& message) {
  std::fprintf(stderr, "%s: %s\n", kCommandName, qUtf8Printable(ControlsEscaped(message)));
  std::fflush(stderr);
}

// A rule in place of a second text of every message in every catalogue, so
// the line and the box cannot drift apart: Unicode's title case of the first
// letter, as the language of the texts has it. Turkish alone of the game's
// languages tailors it: the capital of i keeps its dot. Qt's locale knows
// that only through ICU, which the Windows build leaves out, so the rule is
// here.
QString ErrorBoxText(const QString& message) {
  QString text = message;
  if (text.isEmpty()) return text;
  constexpr char16_t kDottedCapitalI = u'\u0130';
  if (text[0] == u'i' && TextsLanguage() == QLocale::Turkish) {
    text[0] = kDottedCapitalI;
  } else {
    text[0] = text[0].toTitleCase();
  }
  return text;
}

void FatalError(const QString& message) {
  PrintError(message);
  ShowErrorBox(ErrorBoxText(message));
  // The game cannot go on; leave at once, as a run-time error does, without
  // unwinding through the handler that failed.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace zarimbo
