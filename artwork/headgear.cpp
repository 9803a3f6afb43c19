/*
 * Builds the outlines of three kinds of headgear around the origin, with y growing downwards, so
 * the tips have negative y. Each comes as two separate paths, body and trimmings, which lets the
 * caller fill them in different colours. The rank alone picks the shape, which is built afresh at
 * each call.
 */
#include "headgear.h"

#include <QPolygonF>

#include "shape_parts.h"

namespace zarimbo::artwork {

namespace {

QPainterPath Band(double halfWidth, double top, double bottom) {
  QPainterPath p;
  p.addRect(QRectF(-halfWidth, top, 2 * halfWidth, bottom - top));
  return p;
}

// Five tall points, the middle one highest, each with a pearl on its tip.
Headgear Crown() {
  const QPolygonF points{{-0.92, 0.45}, {-0.98, -0.45}, {-0.62, 0.02}, {-0.5, -0.72}, {-0.24, 0.0}, {0.0, -0.95},
                         {0.24, 0.0},   {0.5, -0.72},   {0.62, 0.02},  {0.98, -0.45}, {0.92, 0.45}};
  QPainterPath spikes;
  spikes.addPolygon(points);
  spikes.closeSubpath();
  // The band starts at 0.4, above the feet of the points at 0.45, so the two overlap and no gap
  // shows between them.
  const QPainterPath body =
      UnitedShapes({spikes, Band(0.95, 0.4, 0.85), DiscPath(-0.98, -0.51, 0.12), DiscPath(-0.5, -0.78, 0.12),
                    DiscPath(0, -1.01, 0.12), DiscPath(0.5, -0.78, 0.12), DiscPath(0.98, -0.51, 0.12)});
  const QPainterPath jewels =
      UnitedShapes({DiscPath(0, 0.62, 0.13), DiscPath(-0.55, 0.62, 0.1), DiscPath(0.55, 0.62, 0.1)});
  return {body, jewels};
}

// Lower than the crown, with rounded arches meeting under a single pearl.
Headgear Coronet() {
  // Three curves, each starting where the last ended, make a left lobe, a middle arch and a right
  // lobe. The right mirrors the left, so a change to one side needs its twin.
  QPainterPath arches;
  arches.moveTo(-0.8, 0.45);
  arches.cubicTo(-0.95, -0.1, -0.55, -0.45, -0.3, -0.05);
  arches.cubicTo(-0.2, -0.55, 0.2, -0.55, 0.3, -0.05);
  arches.cubicTo(0.55, -0.45, 0.95, -0.1, 0.8, 0.45);
  arches.closeSubpath();
  const QPainterPath body = UnitedShapes({arches, Band(0.82, 0.4, 0.82), DiscPath(0, -0.52, 0.16),
                                          DiscPath(-0.62, -0.3, 0.09), DiscPath(0.62, -0.3, 0.09)});
  const QPainterPath jewels = UnitedShapes(
      {DiscPath(0, 0.61, 0.12), DiscPath(-0.45, 0.61, 0.08), DiscPath(0.45, 0.61, 0.08), DiscPath(0, 0.08, 0.1)});
  return {body, jewels};
}

// A soft cap with a brim and a long feather sweeping up to the right.
Headgear Cap() {
  QPainterPath crown;
  crown.moveTo(-0.78, 0.5);
  crown.cubicTo(-0.85, -0.2, -0.35, -0.5, 0.05, -0.45);
  crown.cubicTo(0.55, -0.4, 0.85, -0.05, 0.78, 0.5);
  crown.closeSubpath();
  QPainterPath feather;
  feather.moveTo(0.2, -0.3);
  feather.cubicTo(0.35, -0.85, 0.75, -1.0, 1.0, -0.98);
  feather.cubicTo(0.85, -0.7, 0.6, -0.35, 0.32, -0.2);
  feather.closeSubpath();
  // The feather belongs to the jewels, not the body, so it takes their colour.
  return {UnitedShapes({crown, Band(0.95, 0.45, 0.8)}), UnitedShapes({feather, DiscPath(0, 0.62, 0.11)})};
}

}  // namespace

// Any rank other than 12 or 13 gets the cap; none is rejected.
Headgear HeadgearFor(int rank) {
  switch (rank) {
    case 13:
      return Crown();
    case 12:
      return Coronet();
    default:
      return Cap();
  }
}

}  // namespace zarimbo::artwork
