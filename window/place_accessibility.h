#pragma once

namespace zarimbo {

// Makes assistive technology see each card place and the deck as a button
// named for what it shows, with a "press" action that clicks it; the
// discard pile, which takes no part in play, stays a plain picture. Safe to
// call more than once.
void InstallPlaceAccessibility();

}  // namespace zarimbo
