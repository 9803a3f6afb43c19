#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>

namespace zarimbo::artwork {

// The text a card's corner shows for its rank: A, 2..10, J, Q, K.
QString RankText(int rank);

// The text as bold glyph outlines set close together, so that "10" is hardly
// wider than one letter; the ink starts at the origin.
QPainterPath LetteredPath(const QString& text);

// The path scaled to the box's height and centred in it; if it would then be
// wider than the box, it is narrowed to fit.
QPainterPath FitInto(const QPainterPath& path, const QRectF& box);

}  // namespace zarimbo::artwork
