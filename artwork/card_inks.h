#pragma once

#include <QColor>

#include "game/card_identity.h"

namespace zarimbo::artwork {

// The colours printed on the faces. The red is deep enough to stay clearly
// apart from the black when the faces are shrunk to half size.
inline const QColor kFaceWhite{255, 255, 255};
inline const QColor kOutline{64, 64, 64};
inline const QColor kSuitRed{204, 18, 34};
inline const QColor kSuitBlack{22, 22, 26};
inline const QColor kGold{232, 182, 46};
inline const QColor kGoldShade{150, 104, 22};
inline const QColor kCream{255, 247, 224};
inline const QColor kCourtBlue{38, 72, 160};

// The colour of the suit's pips, index and court letter.
inline QColor SuitInk(Suit suit) { return IsRed(suit) ? kSuitRed : kSuitBlack; }

}  // namespace zarimbo::artwork
