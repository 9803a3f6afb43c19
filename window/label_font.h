#pragma once

#include <QFont>
#include <QString>

namespace zarimbo {

// The count label's font for the captions of one language, judged by the
// caption given: bold, sized in pixels, of a family that characters it
// lacks fall back from.
QFont LabelFont(const QString& caption);

}  // namespace zarimbo
