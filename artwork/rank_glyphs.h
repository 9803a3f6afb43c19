#pragma once

#include <QChar>
#include <QPainterPath>

namespace zarimbo::artwork {

// The filled outline of one of the characters the ranks are written with,
// A, 0..9, J, Q and K, in a bold upright sans-serif, with the cap line at
// y = 0 and the baseline at y = 1. Drawn from the program's
// own geometry, so the faces look the same whatever fonts a machine has.
// Any other character has no ink.
QPainterPath RankGlyph(QChar c);

}  // namespace zarimbo::artwork
