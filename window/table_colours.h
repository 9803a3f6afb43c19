#pragma once

#include <QColor>

namespace zarimbo {

// The table's cloth, and the count label's text on it.
inline const QColor kTableGreen{0, 128, 0};
inline const QColor kLabelYellow{255, 255, 128};

}  // namespace zarimbo
