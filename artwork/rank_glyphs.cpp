#include "rank_glyphs.h"

#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>

#include "shape_parts.h"

namespace zarimbo::artwork {

namespace {

// The weight of the face, as shares of the cap height: upright strokes are
// heavier than level ones, as in printed bold type.
constexpr double kStem = 0.25;
constexpr double kBar = 0.18;
constexpr double kHalfStem = kStem / 2;
constexpr double kHalfBar = kBar / 2;

// How far the quarters of a bowl bulge towards the corners of their box; a
// true ellipse would be 0.552. A little more keeps the sides upright.
constexpr double kBowlFullness = 0.6;

// Strokes are laid along centre lines. Each is drawn as wide as a bar in a
// space narrowed so that a bar's width there is a stem's width here; an
// upright stroke thus comes out as heavy as a stem, a level one as a bar,
// and a curve swells at its sides the way a pen-drawn letter does.
QPainterPath Stroke(const QPainterPath& centreLine) {
  const QTransform narrow = QTransform::fromScale(kBar / kStem, 1);
  QPainterPathStroker pen;
  pen.setWidth(kBar);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return narrow.inverted().map(pen.createStroke(narrow.map(centreLine)));
}

// A filled polygon through the corners in turn.
QPainterPath Polygon(const QPolygonF& corners) {
  QPainterPath p;
  p.addPolygon(corners);
  p.closeSubpath();
  return p;
}

// A filled upright rectangle between the given edges.
QPainterPath Box(double left, double top, double right, double bottom) {
  QPainterPath p;
  p.addRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
  return p;
}

// An oval filling the box, straighter at its sides than an ellipse, as the
// bowls of figures and capitals are.
QPainterPath Bowl(const QRectF& box) {
  const QPointF c = box.center();
  const double rx = box.width() / 2, ry = box.height() / 2;
  const double kx = rx * kBowlFullness, ky = ry * kBowlFullness;
  QPainterPath p;
  p.moveTo(c.x() + rx, c.y());
  p.cubicTo(c.x() + rx, c.y() + ky, c.x() + kx, c.y() + ry, c.x(), c.y() + ry);
  p.cubicTo(c.x() - kx, c.y() + ry, c.x() - rx, c.y() + ky, c.x() - rx, c.y());
  p.cubicTo(c.x() - rx, c.y() - ky, c.x() - kx, c.y() - ry, c.x(), c.y() - ry);
  p.cubicTo(c.x() + kx, c.y() - ry, c.x() + rx, c.y() - ky, c.x() + rx, c.y());
  p.closeSubpath();
  return p;
}

// A bold ring filling the box: the counter inside is the same shape, inset
// by a stem at the sides and by a bar at the top and bottom.
QPainterPath Ring(double left, double top, double right, double bottom) {
  QPainterPath ring = Bowl(QRectF(QPointF(left, top), QPointF(right, bottom)));
  ring.addPath(Bowl(QRectF(QPointF(left + kStem, top + kBar), QPointF(right - kStem, bottom - kBar))));
  return ring;
}

// A quarter turn of a line from where it stands to the point given: leaving
// level and arriving upright, or the other way round.
enum class Leaving { kLevel, kUpright };
void TurnTo(QPainterPath& p, const QPointF& to, Leaving leaving) {
  const QPointF from = p.currentPosition();
  const QPointF d = to - from;
  constexpr double k = 0.56;
  if (leaving == Leaving::kLevel) {
    p.cubicTo(from.x() + k * d.x(), from.y(), to.x(), to.y() - k * d.y(), to.x(), to.y());
  } else {
    p.cubicTo(from.x(), from.y() + k * d.y(), to.x() - k * d.x(), to.y(), to.x(), to.y());
  }
}

// The lower bowl of a 3 or 5, from where the line stands at the bowl's top,
// round the right to a tail that ends low on the left.
void AddLowerBowl(QPainterPath& p, double width, double top) {
  const double right = width - kHalfStem, bottom = 1 - kHalfBar;
  TurnTo(p, QPointF(right, (top + bottom) / 2), Leaving::kLevel);
  TurnTo(p, QPointF(0.42 * width, bottom), Leaving::kUpright);
  p.cubicTo(0.3 * width, bottom, 0.1, bottom - 0.01, -0.05, bottom - 0.05);
}

// The glyph cut off at the baseline and at two uprights. Strokes are drawn
// on past them, so that the ends of curves are cut upright and those that
// run into the bar on the baseline end flush with it.
QPainterPath Trimmed(const QPainterPath& glyph, double left, double right) {
  return ClippedShape(glyph, QRectF(QPointF(left, -1), QPointF(right, 1)));
}

// One ring, a little narrower than the letter O.
QPainterPath Zero() {
  constexpr double width = 0.8;
  return Ring(0, 0, width, 1);
}

// A stem on a foot, with a flag at its top.
QPainterPath One() {
  constexpr double width = 0.7, stemLeft = (width - kStem) / 2;
  return UnitedShapes({Box(stemLeft, 0, stemLeft + kStem, 1), Box(0, 1 - kBar, width, 1),
                       Polygon({{stemLeft, 0}, {0.04, 0.09}, {0.04, 0.28}, {stemLeft, 0.2}})});
}

// A hook over the top that runs down to the left into a bar on the
// baseline.
QPainterPath Two() {
  constexpr double width = 0.72, right = width - kHalfStem;
  QPainterPath spine;
  spine.moveTo(-0.1, 0.22);
  spine.cubicTo(0.05, 0.12, 0.2, kHalfBar, 0.33, kHalfBar);
  TurnTo(spine, QPointF(right, 0.3), Leaving::kLevel);
  spine.cubicTo(right, 0.5, 0.32, 0.64, 0.1, 0.95);
  return Trimmed(UnitedShapes({Stroke(spine), Box(0, 1 - kBar, width, 1)}), 0, width);
}

// Two bowls open to the left, meeting in a short bar at the middle; the
// lower one the larger.
QPainterPath Three() {
  constexpr double width = 0.74, joint = 0.5, right = width - kHalfStem - 0.03, knot = 0.32;
  QPainterPath upper;
  upper.moveTo(-0.05, 0.13);
  upper.cubicTo(0.1, 0.1, 0.2, kHalfBar, 0.32, kHalfBar);
  TurnTo(upper, QPointF(right, (kHalfBar + joint) / 2), Leaving::kLevel);
  TurnTo(upper, QPointF(knot, joint), Leaving::kUpright);
  upper.lineTo(0.22, joint);
  QPainterPath lower;
  lower.moveTo(0.22, joint);
  lower.lineTo(knot, joint);
  AddLowerBowl(lower, width, joint);
  return Trimmed(UnitedShapes({Stroke(upper), Stroke(lower)}), 0, width);
}

// A stem, a bar across it and the slant that joins them.
QPainterPath Four() {
  constexpr double width = 0.82, stemLeft = 0.44, stemRight = stemLeft + kStem;
  constexpr double barTop = 0.63, barBottom = barTop + kBar;
  return UnitedShapes({Box(stemLeft, 0, stemRight, 1), Box(0, barTop, width, barBottom),
                       Polygon({{0.4, 0}, {stemLeft, 0}, {stemLeft, 0.21}, {0.17, barTop}, {0, barTop}, {0, 0.6}})});
}

// A bar, a short stem and a bowl. The bowl's stroke starts left of the
// stem and is cut off at the stem's left side, which squares the stem's foot
// and runs it smoothly into the underside of the bowl.
QPainterPath Five() {
  constexpr double width = 0.72, barEnd = 0.7, stemFoot = 0.45, shoulder = 0.4;
  QPainterPath bowl;
  bowl.moveTo(-0.1, 0.49);
  bowl.cubicTo(0.08, 0.43, 0.2, shoulder, 0.3, shoulder);
  AddLowerBowl(bowl, width, shoulder);
  return Trimmed(UnitedShapes({Box(0, 0, barEnd, kBar), Box(0, 0, kStem, stemFoot), Stroke(bowl)}), 0, width);
}

// A round bowl with a stem rising from its left side and curling over.
constexpr double kSixWidth = 0.78, kSixTerminal = 0.74;
QPainterPath Six() {
  constexpr double bowlTop = 0.36;
  QPainterPath stem;
  stem.moveTo(kHalfStem, (bowlTop + 1) / 2);
  TurnTo(stem, QPointF(0.45, kHalfBar), Leaving::kUpright);
  stem.cubicTo(0.56, kHalfBar, 0.68, kHalfBar + 0.01, 0.82, kHalfBar + 0.04);
  return UnitedShapes({Ring(0, bowlTop, kSixWidth, 1), Trimmed(Stroke(stem), 0, kSixTerminal)});
}

// A bar over a straight slant down to the left.
QPainterPath Seven() {
  constexpr double width = 0.75, slant = 0.38;
  return UnitedShapes({Box(0, 0, width, kBar),
                       Polygon({{width - kStem, 0}, {width, 0}, {width - slant, 1}, {width - slant - kStem, 1}})});
}

// Two bowls on each other, the upper one a little narrower.
QPainterPath Eight() {
  constexpr double width = 0.78, waist = 0.49, inset = 0.03;
  return UnitedShapes({Ring(inset, 0, width - inset, waist + kHalfBar), Ring(0, waist - kHalfBar, width, 1)});
}

// A 6 turned about its middle.
QPainterPath Nine() { return QTransform::fromTranslate(kSixWidth, 1).rotate(180).map(Six()); }

// Two legs meeting in a flat apex, and a bar between them.
QPainterPath LetterA() {
  constexpr double width = 1.04, apex = width / 2, apexHalf = 0.14, leg = 0.25;
  constexpr double barTop = 0.62;
  const QPainterPath outline = Polygon({{apex - apexHalf, 0}, {apex + apexHalf, 0}, {width, 1}, {0, 1}});
  return UnitedShapes({Polygon({{apex - apexHalf, 0}, {apex - apexHalf + leg, 0}, {leg, 1}, {0, 1}}),
                       Polygon({{apex + apexHalf - leg, 0}, {apex + apexHalf, 0}, {width, 1}, {width - leg, 1}}),
                       ClippedShape(outline, QRectF(0, barTop, width, kBar))});
}

// A stem reaching below the baseline, where it turns into a short hook to
// the left that ends cut upright. Drawn as its outline, since the turn is
// too tight for a stroke to follow on its inside.
QPainterPath LetterJ() {
  constexpr double right = 0.46, left = right - kStem, turn = 0.96, depth = 1.27, lip = 0.1;
  QPainterPath j;
  j.moveTo(left, 0);
  j.lineTo(right, 0);
  j.lineTo(right, turn);
  TurnTo(j, QPointF(0.17, depth), Leaving::kUpright);
  j.lineTo(0, depth);
  j.lineTo(0, depth - kBar);
  j.lineTo(lip, depth - kBar);
  TurnTo(j, QPointF(left, turn), Leaving::kLevel);
  j.closeSubpath();
  return j;
}

// A round bowl with a tail hanging from its foot.
QPainterPath LetterQ() {
  constexpr double width = 1.02;
  QPainterPath tail;
  tail.moveTo(0.66, 0.86);
  tail.lineTo(0.96, 1.14);
  return UnitedShapes({Ring(0, 0, width, 1), Stroke(tail)});
}

// A stem, an arm reaching up to the right and a leg branching off it.
QPainterPath LetterK() {
  return UnitedShapes({Box(0, 0, kStem, 1), Polygon({{0.66, 0}, {0.97, 0}, {kStem, 0.7}, {kStem, 0.4}}),
                       Polygon({{0.3, 0.5}, {0.5, 0.38}, {0.98, 1}, {0.66, 1}})});
}

}  // namespace

QPainterPath RankGlyph(QChar c) {
  switch (c.unicode()) {
    case u'0':
      return Zero();
    case u'1':
      return One();
    case u'2':
      return Two();
    case u'3':
      return Three();
    case u'4':
      return Four();
    case u'5':
      return Five();
    case u'6':
      return Six();
    case u'7':
      return Seven();
    case u'8':
      return Eight();
    case u'9':
      return Nine();
    case u'A':
      return LetterA();
    case u'J':
      return LetterJ();
    case u'Q':
      return LetterQ();
    case u'K':
      return LetterK();
    default:
      return QPainterPath();
  }
}

}  // namespace zarimbo::artwork
