#pragma once

#include <QString>
#include <QStringList>

namespace zarimbo {

// The rules as the game tells them, line by line, in the author's own words.
inline QString RulesText() {
  static const QStringList lines = {
      QStringLiteral("The rules are simple, Click two cards,"),
      QStringLiteral("if the value is 13 togheter they are gone"),
      QStringLiteral("You can click cards in both the pyramide and outside it."),
      QStringLiteral("But only if they are free."),
      QStringLiteral("You get new cards by clicking the deck with the backside up."),
      QStringLiteral("You throw three cards at the time, the last cards if they"),
      QStringLiteral("are less then 3 goes to beginning of the deck."),
      QStringLiteral("You may 'Flip' the deck as long as you want and can get"),
      QStringLiteral("some cards out from the pyramide."),
      QStringLiteral("Try to get as many cards as possible out from the pyramide."),
  };
  return lines.join(QStringLiteral("\r\n"));
}

}  // namespace zarimbo
