#pragma once

#include <QLocale>
#include <QString>
#include <filesystem>

namespace zarimbo {

// Gives the running application the game's texts in the player's language,
// and Qt's own texts (the rules box's button, context menus, the command
// line's standard options) in the same language. The language is the first
// of the player's languages that the game has a translation for, English
// included, so a player who puts English first gets the English game; with
// none, or in the C locale, it is English, its plural forms from the English
// catalogue.
// The game's catalogues lie in the program's folder, or, installed on
// Linux, with the system's data. Needs the application object, which owns
// what it loads.
void InstallTranslations(const std::filesystem::path& programFolder);

// Gives the running application the game's catalogue for the first of the
// locale's languages that has one in the folder (de_AT, then de), and tells
// its language; empty, and nothing installed, when there is none.
QString InstallGameCatalogue(const QLocale& locale, const std::filesystem::path& folder);

// The language of the game's catalogue installed last, English before any:
// the language its texts are written in. Safe from any thread.
QLocale::Language TextsLanguage();

}  // namespace zarimbo
