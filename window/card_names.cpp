#include "window/card_names.h"

#include <QCoreApplication>

#include "game/card_identity.h"

namespace zarimbo {
namespace {

// The texts of the cards' names.
struct CardNameTexts {
  Q_DECLARE_TR_FUNCTIONS(CardName)
};

// The ranks, ace to king, and the suits in the order of the card numbers,
// plural as in "Ace of Spades".
constexpr const char* kRankNames[] = {QT_TRANSLATE_NOOP("CardName", "Ace"),   QT_TRANSLATE_NOOP("CardName", "Two"),
                                      QT_TRANSLATE_NOOP("CardName", "Three"), QT_TRANSLATE_NOOP("CardName", "Four"),
                                      QT_TRANSLATE_NOOP("CardName", "Five"),  QT_TRANSLATE_NOOP("CardName", "Six"),
                                      QT_TRANSLATE_NOOP("CardName", "Seven"), QT_TRANSLATE_NOOP("CardName", "Eight"),
                                      QT_TRANSLATE_NOOP("CardName", "Nine"),  QT_TRANSLATE_NOOP("CardName", "Ten"),
                                      QT_TRANSLATE_NOOP("CardName", "Jack"),  QT_TRANSLATE_NOOP("CardName", "Queen"),
                                      QT_TRANSLATE_NOOP("CardName", "King")};
constexpr const char* kSuitNames[] = {QT_TRANSLATE_NOOP("CardName", "Clubs"), QT_TRANSLATE_NOOP("CardName", "Diamonds"),
                                      QT_TRANSLATE_NOOP("CardName", "Hearts"), QT_TRANSLATE_NOOP("CardName", "Spades")};

QString Translated(const char* text) { return CardNameTexts::tr(text); }

}  // namespace

QString CardName(CardNumber number) {
  const CardIdentity card = IdentifyCard(number);
  //: A card's name: %1 is its rank, %2 its suit, as in "Seven of Hearts".
  return CardNameTexts::tr("%1 of %2")
      .arg(Translated(kRankNames[card.rank - 1]), Translated(kSuitNames[static_cast<int>(card.suit)]));
}

}  // namespace zarimbo
