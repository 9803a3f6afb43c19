#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace zarimbo {

// The texts of the rules, line by line.
struct RulesLineTexts {
  Q_DECLARE_TR_FUNCTIONS(RulesText)
};

// The rules as the game tells them, line by line, in the author's own words,
// in the player's language.
inline QString RulesText() {
  static const char* const kLines[] = {
      //: The rules box shows its ten lines one under another; a sentence may
      //: run on into the next line.
      QT_TRANSLATE_NOOP("RulesText", "The rules are simple, Click two cards,"),
      QT_TRANSLATE_NOOP("RulesText", "if the value is 13 togheter they are gone"),
      QT_TRANSLATE_NOOP("RulesText", "You can click cards in both the pyramide and outside it."),
      QT_TRANSLATE_NOOP("RulesText", "But only if they are free."),
      QT_TRANSLATE_NOOP("RulesText", "You get new cards by clicking the deck with the backside up."),
      //: The sentence runs on into the next line.
      QT_TRANSLATE_NOOP("RulesText", "You throw three cards at the time, the last cards if they"),
      QT_TRANSLATE_NOOP("RulesText", "are less then 3 goes to beginning of the deck."),
      //: The sentence runs on into the next line.
      QT_TRANSLATE_NOOP("RulesText", "You may 'Flip' the deck as long as you want and can get"),
      QT_TRANSLATE_NOOP("RulesText", "some cards out from the pyramide."),
      QT_TRANSLATE_NOOP("RulesText", "Try to get as many cards as possible out from the pyramide."),
  };
  QStringList lines;
  for (const char* line : kLines) lines.append(RulesLineTexts::tr(line));
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace zarimbo
