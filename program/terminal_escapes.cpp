#include "program/terminal_escapes.h"

namespace zarimbo {

QString EscapedCharacter(QChar c) { return QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')); }

// Only control characters: the rest of a name, whatever its script, reads on
// a terminal as it is.
QString ControlsEscaped(const QString& text) {
  QString shown;
  for (const QChar c : text) shown += c.category() == QChar::Other_Control ? EscapedCharacter(c) : QString(c);
  return shown;
}

}  // namespace zarimbo
