#include "program/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "program/program_folder.h"

namespace zarimbo {
namespace {

// The game's catalogues are zarimbo_de.qm and so on, Qt's qtbase_de.qm.
constexpr char kGameCatalogue[] = "zarimbo";
constexpr char kQtCatalogue[] = "qtbase";

// A build and a Windows installation keep the catalogues in a folder beside
// the program; a Linux installation keeps them with the system's data.
QString TranslationsFolder() {
  const QDir program(ProgramFolder());
  const QString beside = program.filePath(QStringLiteral(ZARIMBO_TRANSLATIONS_BESIDE));
  if (QFileInfo(beside).isDir()) return beside;
  return program.filePath(QStringLiteral(ZARIMBO_TRANSLATIONS_INSTALLED));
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

void InstallTranslations() {
  const QString language = Install(QLocale::system(), kGameCatalogue, TranslationsFolder());
  // English is the game's own language, with an empty catalogue so that a
  // player who puts it before another gets it; Qt's texts are English too.
  if (language.isEmpty() || QLocale(language).language() == QLocale::English) return;
  Install(QLocale(language), kQtCatalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace zarimbo
