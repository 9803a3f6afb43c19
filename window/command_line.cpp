#include "command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "program/version.h"

namespace zarimbo {
namespace {

constexpr int kUsageError = 2;

// The options that Qt itself takes from the command line (QGuiApplication,
// QApplication and the X11 platform), known here so that they are let
// through; Qt reads them when the window's application starts.
const char* const kQtValueOptions[] = {"platform",
                                       "platformpluginpath",
                                       "platformtheme",
                                       "plugin",
                                       "qwindowgeometry",
                                       "qwindowicon",
                                       "qwindowtitle",
                                       "session",
                                       "display",
                                       "name",
                                       "visual",
                                       "ncols",
                                       "style",
                                       "stylesheet",
                                       "geometry",
                                       "title",
                                       "icon",
                                       "qmljsdebugger"};
const char* const kQtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "cmap", "testability"};

// Qt's options, for --help-all.
QString QtOptionsHelp() {
  QString text = QStringLiteral("\nQt's own options, passed on to Qt:\n");
  for (const char* name : kQtValueOptions) text += QStringLiteral("  -%1 <value>\n").arg(QLatin1String(name));
  for (const char* name : kQtFlagOptions) text += QStringLiteral("  -%1\n").arg(QLatin1String(name));
  return text;
}

void AddHidden(QCommandLineParser& parser, const char* name, const QString& valueName) {
  QCommandLineOption option(QString::fromLatin1(name));
  option.setValueName(valueName);
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(option);
}

}  // namespace

std::optional<int> HandleCommandLine(int argc, char** argv) {
  // The usual start has nothing to read: it costs nothing.
  if (argc <= 1) return std::nullopt;
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
  // An application of its own names the program in the usage; it needs no
  // display, and is gone before the window's application starts.
  const QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("A pyramid patience card game."));
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  for (const char* name : kQtValueOptions) AddHidden(parser, name, QStringLiteral("value"));
  for (const char* name : kQtFlagOptions) AddHidden(parser, name, QString());

  if (!parser.parse(QCoreApplication::arguments())) {
    std::fprintf(stderr, "zarimbo: %s\n%s", qUtf8Printable(parser.errorText()), qUtf8Printable(parser.helpText()));
    return kUsageError;
  }
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "zarimbo: unexpected argument '%s'\n%s", qUtf8Printable(parser.positionalArguments().first()),
                 qUtf8Printable(parser.helpText()));
    return kUsageError;
  }
  if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
    const bool all = parser.isSet(QStringLiteral("help-all"));
    std::fputs(qUtf8Printable(parser.helpText() + (all ? QtOptionsHelp() : QString())), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("%s %s\n", kProgramName, kProgramVersion);
    return 0;
  }
  return std::nullopt;
}

}  // namespace zarimbo
