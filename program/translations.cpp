#include "program/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <filesystem>
#include <memory>

namespace zarimbo {
namespace {

// The game's catalogues are zarimbo_de.qm and so on, Qt's qtbase_de.qm.
constexpr char kGameCatalogue[] = "zarimbo";
constexpr char kQtCatalogue[] = "qtbase";

// A build and a Windows installation keep the catalogues in a folder beside
// the program; a Linux installation keeps them with the system's data.
QString TranslationsFolder(const std::filesystem::path& programFolder) {
  const QDir program(programFolder);
  const QString beside = program.filePath(QStringLiteral(ZARIMBO_TRANSLATIONS_BESIDE));
  if (QFileInfo(beside).isDir()) return beside;
  return program.filePath(QStringLiteral(ZARIMBO_TRANSLATIONS_INSTALLED));
}

// Qt's own catalogues: on Windows the game carries them with its own, and
// elsewhere they lie where this Qt keeps them.
QString QtTranslationsFolder(const std::filesystem::path& programFolder) {
#ifdef Q_OS_WIN
  return TranslationsFolder(programFolder);
#else
  static_cast<void>(programFolder);
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

// Whether the locale that names the language of messages is the C locale
// (C, POSIX, C.UTF-8, or none set), which asks for the program's own texts
// whatever LANGUAGE lists, as GNU gettext has it; Qt's locale would follow
// LANGUAGE. Windows names the player's language otherwise.
bool CLocale() {
#ifdef Q_OS_UNIX
  QString messages;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messages = qEnvironmentVariable(name);
    if (!messages.isEmpty()) break;
  }
  const QString locale = messages.section(QLatin1Char('.'), 0, 0);
  return locale.isEmpty() || locale == QLatin1String("C") || locale == QLatin1String("POSIX");
#else
  return false;
#endif
}

// Loads the catalogue for the first of the locale's languages that has one
// (de_AT falls back to de), hands it to the application and tells its
// language: empty when there is none.
QString Install(const QLocale& locale, const char* catalogue, const QString& folder) {
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (!translator->load(locale, QString::fromLatin1(catalogue), QStringLiteral("_"), folder)) return {};
  QString language = translator->language();
  QCoreApplication::installTranslator(translator.release());
  return language;
}

}  // namespace

void InstallTranslations(const std::filesystem::path& programFolder) {
  const QString folder = TranslationsFolder(programFolder);
  const QString language = CLocale() ? QString() : Install(QLocale::system(), kGameCatalogue, folder);
  // English is the game's own language, with a catalogue of its plural forms
  // alone: a player who puts it before another gets it, and the English game
  // in any locale counts "1 card"; Qt's texts are English too.
  if (language.isEmpty()) Install(QLocale(QLocale::English), kGameCatalogue, folder);
  if (language.isEmpty() || QLocale(language).language() == QLocale::English) return;
  Install(QLocale(language), kQtCatalogue, QtTranslationsFolder(programFolder));
}

}  // namespace zarimbo
