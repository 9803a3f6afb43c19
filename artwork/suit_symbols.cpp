#include "suit_symbols.h"

#include <QTransform>

#include "shape_parts.h"

namespace zarimbo::artwork {

namespace {

// Point down, lobes up; every other symbol but the diamond is built from it
// or from the same stem.
QPainterPath Heart() {
  QPainterPath p;
  p.moveTo(0, -0.58);
  p.cubicTo(-0.04, -0.86, -0.26, -1.0, -0.5, -1.0);
  p.cubicTo(-0.8, -1.0, -1.0, -0.78, -1.0, -0.46);
  p.cubicTo(-1.0, 0.02, -0.5, 0.42, 0, 1.0);
  p.cubicTo(0.5, 0.42, 1.0, 0.02, 1.0, -0.46);
  p.cubicTo(1.0, -0.78, 0.8, -1.0, 0.5, -1.0);
  p.cubicTo(0.26, -1.0, 0.04, -0.86, 0, -0.58);
  p.closeSubpath();
  return p;
}

// The sides curve slightly inwards, which reads as a card diamond rather
// than a plain rhombus.
QPainterPath Diamond() {
  QPainterPath p;
  p.moveTo(0, -1);
  p.quadTo(0.3, -0.42, 0.74, 0);
  p.quadTo(0.3, 0.42, 0, 1);
  p.quadTo(-0.3, 0.42, -0.74, 0);
  p.quadTo(-0.3, -0.42, 0, -1);
  p.closeSubpath();
  return p;
}

// A stem that flares into a foot along the bottom edge.
QPainterPath Stem(double top) {
  QPainterPath p;
  p.moveTo(-0.07, top);
  p.quadTo(-0.06, 0.78, -0.46, 1.0);
  p.lineTo(0.46, 1.0);
  p.quadTo(0.06, 0.78, 0.07, top);
  p.closeSubpath();
  return p;
}

QPainterPath Spade() {
  // An upside-down heart squeezed into the upper three quarters.
  const QTransform body = QTransform::fromTranslate(0, -0.25).scale(1.0, -0.75);
  return UnitedShapes({body.map(Heart()), Stem(0.2)});
}

QPainterPath Club() {
  constexpr double r = 0.43;
  // A fourth disc fills the hole that the three leaves leave where they meet.
  return UnitedShapes(
      {DiscPath(0, -0.55, r), DiscPath(-0.54, 0.08, r), DiscPath(0.54, 0.08, r), DiscPath(0, -0.05, 0.3), Stem(0.1)});
}

}  // namespace

QPainterPath SuitSymbol(Suit suit) {
  QPainterPath path;
  switch (suit) {
    case Suit::kClubs:
      path = Club();
      break;
    case Suit::kDiamonds:
      path = Diamond();
      break;
    case Suit::kHearts:
      path = Heart();
      break;
    case Suit::kSpades:
      path = Spade();
      break;
  }
  return path;
}

}  // namespace zarimbo::artwork
