#pragma once

#include <QChar>
#include <QString>

namespace zarimbo {

// A character written so that a terminal shows it instead of acting on it:
// \u0007 for a bell, \u000a for a newline.
QString EscapedCharacter(QChar c);

// The text with each control character in it (a newline, a carriage return,
// an escape...) written as EscapedCharacter writes it.
QString ControlsEscaped(const QString& text);

}  // namespace zarimbo
