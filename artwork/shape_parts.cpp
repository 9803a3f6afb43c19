/*
 * Joins or cuts filled paths by enlarging them, running Qt's boolean operation and shrinking the
 * result, so callers keep their own units.
 */
#include "shape_parts.h"

#include <QPointF>
#include <QTransform>

namespace zarimbo::artwork {

namespace {

// A power of two, so its reciprocal is exact and shrinking adds no rounding.
constexpr double kJoinScale = 512;

}  // namespace

QPainterPath DiscPath(double x, double y, double r) {
  QPainterPath p;
  p.addEllipse(QPointF(x, y), r, r);
  return p;
}

QPainterPath UnitedShapes(std::initializer_list<QPainterPath> parts) {
  const QTransform up = QTransform::fromScale(kJoinScale, kJoinScale);
  QPainterPath joined;
  // Starts from an empty path, so an empty list gives an empty path.
  for (const QPainterPath& part : parts) joined = joined.united(up.map(part));
  return QTransform::fromScale(1 / kJoinScale, 1 / kJoinScale).map(joined);
}

QPainterPath ClippedShape(const QPainterPath& shape, const QRectF& clip) {
  const QTransform up = QTransform::fromScale(kJoinScale, kJoinScale);
  QPainterPath window;
  window.addRect(up.mapRect(clip));
  return QTransform::fromScale(1 / kJoinScale, 1 / kJoinScale).map(up.map(shape).intersected(window));
}

}  // namespace zarimbo::artwork
