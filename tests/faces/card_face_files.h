#pragma once

// The 52 face files as the game finds them beside its program, and the card
// each one must show, worked out here from the card number alone so that a
// fault in the game's own reading of the number cannot hide itself.
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include "../support/beside_test.h"
#include "faces/card_face_file.h"

constexpr int kCards = 52;
inline const QSize kFaceSize(142, 190);
constexpr int kCardsInSuit = 13;
constexpr int kTen = 10;
constexpr int kJack = 11;

// 1 ace .. 10, 11 jack, 12 queen, 13 king: each run of 13 numbers is a suit.
inline int RankOf(int number) { return (number - 1) % kCardsInSuit + 1; }

// Diamonds and hearts, the second and third runs of 13, are the red suits.
inline bool IsRedCard(int number) { return number > kCardsInSuit && number <= 3 * kCardsInSuit; }

// Reads card1.gif .. card52.gif from the test program's folder with the
// game's reader, in the order of their numbers; returns why the first
// unreadable one failed, or nothing.
inline QString ReadCardFaces(QList<QImage>& faces) {
  for (int n = 1; n <= kCards; ++n) {
    try {
      const QImage face = zarimbo::ReadFace(BesideTest(QStringLiteral("card%1.gif").arg(n)).toStdString());
      faces.append(face.convertToFormat(QImage::Format_ARGB32));
    } catch (const zarimbo::FaceError& e) {
      return e.Message();
    }
  }
  return {};
}
