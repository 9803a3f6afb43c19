#pragma once

#include <filesystem>
#include <optional>

namespace zarimbo {

// What the command line asks before the game's window opens: --help and
// --version print and end the program with status 0, without a display.
// Gives the exit status when the program is to end here, nothing when the
// game is to open. Their texts come in the player's language from the
// catalogues of the program's folder.
std::optional<int> AnswerHelpOrVersion(int argc, char** argv, const std::filesystem::path& programFolder);

// What is left of the command line once Qt has taken its own options: an
// option the game does not know, or any word, prints one line and the usage,
// and gives status 2 for the program to end with.
std::optional<int> RefuseWhatIsLeft();

}  // namespace zarimbo
