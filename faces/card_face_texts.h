#pragma once

#include <QCoreApplication>

namespace zarimbo {

// The texts of what is wrong with a card face: the file, or the picture in
// it.
struct CardFaceTexts {
  Q_DECLARE_TR_FUNCTIONS(CardFace)
};

}  // namespace zarimbo
