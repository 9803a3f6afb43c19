#pragma once

#include <QPainterPath>

namespace zarimbo::artwork {

// What a court card's figure wears: the metal or cloth of it, and the jewels
// or trimmings set on it in the suit's colour.
struct Headgear {
  QPainterPath body;
  QPainterPath jewels;
};

// A king's crown (13), a queen's coronet (12) or a jack's feathered cap (11),
// centred on the origin within -1..1 either way.
Headgear HeadgearFor(int rank);

}  // namespace zarimbo::artwork
