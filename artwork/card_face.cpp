#include "card_face.h"

#include <QPainter>
#include <QTransform>

#include "card_inks.h"
#include "court_panel.h"
#include "pip_layout.h"
#include "rank_label.h"
#include "suit_symbols.h"

namespace zarimbo::artwork {

namespace {

constexpr double kCornerRadius = 11;

// Covered cards show only their top 48 rows (24 on the table), so the
// corner index must sit wholly inside them.
const QRectF kRankBox(4, 4, 28, 23);
constexpr QPointF kIndexSuitCentre(18, 37.5);
constexpr double kIndexSuitHalf = 8;

// Pips: the centre column and the distance to the outer ones, and the rows
// of the top and bottom pips.
constexpr double kPipCentreX = kFaceWidth / 2.0;
constexpr double kPipColumnStep = 26;
constexpr double kPipTop = 35;
constexpr double kPipBottom = kFaceHeight - kPipTop;
constexpr double kPipHalf = 12.5;
constexpr double kAceHalf = 38;

const QRectF kCourtPanel(35, 18, kFaceWidth - 70, kFaceHeight - 36);

void Fill(QPainter& painter, const QPainterPath& path, const QColor& ink) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawPath(path);
}

QPainterPath Symbol(Suit suit, const QPointF& centre, double half, bool upsideDown) {
  QTransform place = QTransform::fromTranslate(centre.x(), centre.y());
  place.scale(half, upsideDown ? -half : half);
  return place.map(SuitSymbol(suit));
}

void PaintBlank(QPainter& painter) {
  painter.setPen(QPen(kOutline, 2.0));
  painter.setBrush(kFaceWhite);
  painter.drawRoundedRect(QRectF(1, 1, kFaceWidth - 2, kFaceHeight - 2), kCornerRadius, kCornerRadius);
}

// Drawn once upright at the top left and once turned about the middle, so
// the card reads the same from either end.
void PaintIndices(QPainter& painter, const CardIdentity& card) {
  QPainterPath index = FitInto(LetteredPath(RankText(card.rank)), kRankBox);
  index.addPath(Symbol(card.suit, kIndexSuitCentre, kIndexSuitHalf, false));
  const QTransform turn = QTransform::fromTranslate(kFaceWidth, kFaceHeight).rotate(180);
  index.addPath(turn.map(index));
  Fill(painter, index, SuitInk(card.suit));
}

void PaintPips(QPainter& painter, const CardIdentity& card) {
  QPainterPath pips;
  for (const PipPlace& pip : PipPlaces(card.rank)) {
    const QPointF centre(kPipCentreX + pip.column * kPipColumnStep, kPipTop + pip.row * (kPipBottom - kPipTop));
    pips.addPath(Symbol(card.suit, centre, kPipHalf, pip.row > 0.5));
  }
  Fill(painter, pips, SuitInk(card.suit));
}

void PaintAce(QPainter& painter, const CardIdentity& card) {
  const QPointF centre(kFaceWidth / 2.0, kFaceHeight / 2.0);
  Fill(painter, Symbol(card.suit, centre, kAceHalf, false), SuitInk(card.suit));
}

}  // namespace

QImage PaintCardFace(const CardIdentity& card) {
  QImage face(kFaceWidth, kFaceHeight, QImage::Format_ARGB32_Premultiplied);
  face.fill(Qt::transparent);
  QPainter painter(&face);
  painter.setRenderHint(QPainter::Antialiasing);
  PaintBlank(painter);
  PaintIndices(painter, card);
  if (card.rank == 1) {
    PaintAce(painter, card);
  } else if (card.rank <= 10) {
    PaintPips(painter, card);
  } else {
    PaintCourtPanel(painter, kCourtPanel, card);
  }
  painter.end();
  return face;
}

}  // namespace zarimbo::artwork
