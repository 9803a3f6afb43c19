#pragma once

#include <QPainter>
#include <QRectF>

#include "game/card_identity.h"

namespace zarimbo::artwork {

// The picture in the middle of a jack, queen or king: a framed panel with
// the figure's headgear over a large letter and the suit beneath.
void PaintCourtPanel(QPainter& painter, const QRectF& panel, const CardIdentity& card);

}  // namespace zarimbo::artwork
