#pragma once

#include <QString>

namespace zarimbo {

// Writes one line to standard error, headed by the command's name, with
// each control character of the message escaped (ControlsEscaped).
void PrintError(const QString& message);

// What the error box says of a message written to standard error: the same
// words, begun as a sentence, with a capital letter.
QString ErrorBoxText(const QString& message);

// Ends the program the way a run-time error does: the message on standard
// error, as one line that goes on from the command's name, then in a modal
// box where a screen is there to show one, then exit status 1. Nothing after
// it runs.
[[noreturn]] void FatalError(const QString& message);

}  // namespace zarimbo
