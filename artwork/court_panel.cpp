/*
 * Paints the middle of a court card from back to front: a cream frame, then headgear, a rank
 * letter and a suit symbol down its centre line. The figures are placed by fractions of the
 * panel's width and height, so they follow whatever rectangle is given.
 */
#include "court_panel.h"

#include <QTransform>

#include "card_inks.h"
#include "headgear.h"
#include "rank_label.h"
#include "suit_symbols.h"

namespace zarimbo::artwork {

namespace {

// Qt applies the scaling to the path before the move, so a shape spanning -1..1 ends up spanning
// centre plus or minus each half size.
QPainterPath Placed(const QPainterPath& unitPath, const QPointF& centre, double halfWidth, double halfHeight) {
  return QTransform::fromTranslate(centre.x(), centre.y()).scale(halfWidth, halfHeight).map(unitPath);
}

void PaintFrame(QPainter& painter, const QRectF& panel, const QColor& ink) {
  painter.setPen(QPen(ink, 2.0));
  painter.setBrush(kCream);
  painter.drawRoundedRect(panel, 5, 5);
  painter.setPen(QPen(kGold, 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(panel.adjusted(4, 4, -4, -4), 3, 3);
}

void PaintHeadgear(QPainter& painter, const QPointF& centre, double half, int rank, const QColor& ink) {
  const Headgear gear = HeadgearFor(rank);
  painter.setPen(QPen(kGoldShade, 1.2));
  painter.setBrush(rank == 11 ? kCourtBlue : kGold);
  painter.drawPath(Placed(gear.body, centre, half, half * 0.8));
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawPath(Placed(gear.jewels, centre, half, half * 0.8));
}

}  // namespace

void PaintCourtPanel(QPainter& painter, const QRectF& panel, const CardIdentity& card) {
  const QColor ink = SuitInk(card.suit);
  PaintFrame(painter, panel, ink);
  const double cx = panel.center().x();
  const double w = panel.width();
  const double h = panel.height();
  PaintHeadgear(painter, QPointF(cx, panel.top() + h * 0.215), w * 0.4, card.rank, ink);

  // In a panel 100 high the letter box runs from 35 to 73 and the suit below from 77.5 to 91.5, so
  // they stay apart.
  const QRectF letterBox(panel.left() + w * 0.14, panel.top() + h * 0.35, w * 0.72, h * 0.38);
  painter.setPen(QPen(kGoldShade, 1.0));
  painter.setBrush(ink);
  painter.drawPath(FitInto(LetteredPath(RankText(card.rank)), letterBox));

  // Only the pen changes here; the suit is filled with the brush left from the letter.
  painter.setPen(Qt::NoPen);
  painter.drawPath(Placed(SuitSymbol(card.suit), QPointF(cx, panel.top() + h * 0.845), h * 0.07, h * 0.07));
}

}  // namespace zarimbo::artwork
