#pragma once

#include <QPainterPath>
#include <QRectF>
#include <initializer_list>

namespace zarimbo::artwork {

// A filled circle as a path of its own, to be joined with other parts.
QPainterPath DiscPath(double x, double y, double r);

// The parts joined into one outline. Qt joins paths by turning their curves
// into straight pieces of a fixed length, so small parts are joined at a
// large scale and shrunk back; otherwise the curves come out faceted.
QPainterPath UnitedShapes(std::initializer_list<QPainterPath> parts);

// The part of the shape inside the rectangle, cut at the same large scale.
QPainterPath ClippedShape(const QPainterPath& shape, const QRectF& clip);

}  // namespace zarimbo::artwork
