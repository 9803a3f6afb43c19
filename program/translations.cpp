#include "program/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <atomic>
#include <filesystem>
#include <memory>
#include <system_error>

#include "regular_file/regular_file.h"

namespace zarimbo {
namespace {

// The game's catalogues are zarimbo_de.qm and so on, Qt's qtbase_de.qm.
constexpr char kGameCatalogue[] = "zarimbo";
constexpr char kQtCatalogue[] = "qtbase";

// Written as a catalogue is installed, at start, and read by whatever
// thread reports a fault.
std::atomic<QLocale::Language> installedLanguage = QLocale::English;

// A build and a Windows installation keep the catalogues in a folder beside
// the program; a Linux installation keeps them with the system's data.
std::filesystem::path TranslationsFolder(const std::filesystem::path& programFolder) {
  const std::filesystem::path beside = programFolder / ZARIMBO_TRANSLATIONS_BESIDE;
  std::error_code error;
  if (std::filesystem::is_directory(beside, error)) return beside;
  return programFolder / ZARIMBO_TRANSLATIONS_INSTALLED;
}

// Qt's own catalogues: on Windows the game carries them with its own, and
// elsewhere they lie where this Qt keeps them.
QString QtTranslationsFolder(const std::filesystem::path& programFolder) {
#ifdef Q_OS_WIN
  return QString::fromStdWString(TranslationsFolder(programFolder).native());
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

// The bytes of a catalogue, made before the translator that reads them and
// gone only after it.
struct CatalogueBytes {
  QByteArray bytes;
};

// A translator of a catalogue that was read beforehand: Qt's translator opens
// a file only by a name in text, which a folder whose name is not valid
// UTF-8 does not have. The folder is read by its bytes, as the card faces
// are.
class ReadCatalogue : private CatalogueBytes, public QTranslator {
 public:
  ReadCatalogue(QByteArray catalogue, QObject* parent) : CatalogueBytes{std::move(catalogue)}, QTranslator(parent) {}
  bool Load() { return load(reinterpret_cast<const uchar*>(bytes.constData()), static_cast<int>(bytes.size())); }
};

// The game's catalogue for the first of the locale's languages that has one,
// each tried as Qt's translator tries it: de_AT, then de. Empty when there
// is none.
QByteArray GameCatalogue(const QLocale& locale, const std::filesystem::path& folder) {
  for (QString language : locale.uiLanguages()) {
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (;;) {
      const QString name = QStringLiteral("%1_%2.qm").arg(QLatin1String(kGameCatalogue), language);
      RegularFile file(folder / name.toStdU16String());
      if (file.Error().isEmpty()) return file.Read(file.Size());
      const qsizetype cut = language.lastIndexOf(QLatin1Char('_'));
      if (cut <= 0) break;
      language.truncate(cut);
    }
  }
  return {};
}

// Hands a loaded translator to the application, which then owns it, and
// tells its language.
QString Install(std::unique_ptr<QTranslator> translator) {
  QString language = translator->language();
  QCoreApplication::installTranslator(translator.release());
  return language;
}

// Loads Qt's catalogue for the locale (de_AT falls back to de).
void InstallQtCatalogue(const QLocale& locale, const QString& folder) {
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (translator->load(locale, QString::fromLatin1(kQtCatalogue), QStringLiteral("_"), folder)) {
    Install(std::move(translator));
  }
}

}  // namespace

// The catalogue is read by the folder's bytes.
QString InstallGameCatalogue(const QLocale& locale, const std::filesystem::path& folder) {
  auto translator = std::make_unique<ReadCatalogue>(GameCatalogue(locale, folder), QCoreApplication::instance());
  if (!translator->Load()) return {};
  const QString language = Install(std::move(translator));
  installedLanguage = QLocale(language).language();
  return language;
}

QLocale::Language TextsLanguage() { return installedLanguage; }

void InstallTranslations(const std::filesystem::path& programFolder) {
  const std::filesystem::path folder = TranslationsFolder(programFolder);
  const QString language = CLocale() ? QString() : InstallGameCatalogue(QLocale::system(), folder);
  // English is the game's own language, with a catalogue of its plural forms
  // alone: a player who puts it before another gets it, and the English game
  // in any locale counts "1 card"; Qt's texts are English too.
  if (language.isEmpty()) InstallGameCatalogue(QLocale(QLocale::English), folder);
  if (language.isEmpty() || QLocale(language).language() == QLocale::English) return;
  InstallQtCatalogue(QLocale(language), QtTranslationsFolder(programFolder));
}

}  // namespace zarimbo
