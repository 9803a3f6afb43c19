#include "program/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "program/fatal_error.h"
#include "program/terminal_escapes.h"
#include "program/translations.h"
#include "program/version.h"

namespace zarimbo {
namespace {

// The texts of the command line's help and refusals.
struct CommandLine {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

constexpr int kUsageError = 2;
// The most of a refused word that is echoed back: enough to recognise it.
constexpr qsizetype kMostEchoed = 40;

// The game's options: only the help and the version.
struct Parser {
  QCommandLineParser parser;
  QCommandLineOption help = parser.addHelpOption();
  QCommandLineOption version = parser.addVersionOption();

  Parser() {
    parser.setApplicationDescription(CommandLine::tr("A pyramid patience card game."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  }
};

// A word as it may be shown on a terminal: cut short, with every character
// that is not printable written as an escape.
QString Echoed(const QString& word) {
  QString shown;
  for (const QChar c : word.left(kMostEchoed)) {
    shown += c.isPrint() ? QString(c) : EscapedCharacter(c);
  }
  return word.size() > kMostEchoed ? shown + QStringLiteral("...") : shown;
}

int Refuse(const QString& why, const Parser& options) {
  PrintError(why);
  std::fputs(qUtf8Printable(options.parser.helpText()), stderr);
  return kUsageError;
}

}  // namespace

std::optional<int> AnswerHelpOrVersion(int argc, char** argv, const std::filesystem::path& programFolder) {
  // The usual start has nothing to read: it costs nothing.
  if (argc <= 1) return std::nullopt;
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
  // An application of its own names the program in the usage; it needs no
  // display, and is gone before the window's application starts.
  const QCoreApplication app(argc, argv);
  InstallTranslations(programFolder);
  Parser options;
  // Qt's own options are not known yet; what they leave is read later.
  options.parser.parse(QCoreApplication::arguments());
  // Qt adds what it knows of its own options, and ends the program.
  if (options.parser.isSet(QStringLiteral("help-all"))) {
    options.parser.process({QCoreApplication::arguments().first(), QStringLiteral("--help-all")});
  }
  if (options.parser.isSet(options.help)) {
    std::fputs(qUtf8Printable(options.parser.helpText()), stdout);
    return 0;
  }
  if (options.parser.isSet(options.version)) {
    std::printf("%s %s\n", kProgramName, kProgramVersion);
    return 0;
  }
  return std::nullopt;
}

std::optional<int> RefuseWhatIsLeft() {
  if (QCoreApplication::arguments().size() <= 1) return std::nullopt;
  Parser options;
  const bool parsed = options.parser.parse(QCoreApplication::arguments());
  const QStringList unknown = options.parser.unknownOptionNames();
  const QStringList words = options.parser.positionalArguments();
  if (parsed && words.isEmpty()) return std::nullopt;
  if (!unknown.isEmpty()) {
    return Refuse(CommandLine::tr("unknown option '%1'").arg(Echoed(unknown.first())), options);
  }
  if (!words.isEmpty()) {
    return Refuse(CommandLine::tr("unexpected argument '%1'").arg(Echoed(words.first())), options);
  }
  return Refuse(options.parser.errorText(), options);
}

}  // namespace zarimbo
