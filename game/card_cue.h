#pragma once

namespace zarimbo {

// The name of the one sound the game plays, when the stock turns and when
// cards leave the table.
inline constexpr char kCardCue[] = "card";

}  // namespace zarimbo
