#include "window/spoken_play.h"

#include <QCoreApplication>
#include <QStringList>

#include "game/game_state.h"
#include "game/pyramid.h"
#include "window/card_names.h"

namespace zarimbo {
namespace {

// The texts that a screen reader says of the play.
struct SpokenPlay {
  Q_DECLARE_TR_FUNCTIONS(SpokenPlay)
};

// The sentences of one message, each a phrase of its own, said in turn.
QString Sentences(const QStringList& sentences) {
  //: Ends one sentence of a spoken message and starts the next.
  return sentences.join(SpokenPlay::tr(". "));
}

QString NoLongerChosen(CardNumber card) {
  //: Said when the card chosen towards a pair is chosen no more. %1 is the card.
  return SpokenPlay::tr("%1 no longer chosen").arg(CardName(card));
}

// What the stock place shows after a move that changed it.
QString StockShows(CardNumber card) {
  //: Said when the stock place shows a new card. %1 is the card.
  if (card != 0) return SpokenPlay::tr("Stock: %1").arg(CardName(card));
  //: Said when the stock place has been left without a card.
  return SpokenPlay::tr("The stock place is empty");
}

QString CardsLeft(int16_t cardsLeft) {
  //: Said after cards were removed: %n is how many of the pyramid's %1 cards are left.
  return SpokenPlay::tr("%n of %1 cards left", nullptr, cardsLeft).arg(kPyramidCards);
}

// The cards named one after another: "A", "A and B", "A, B and C".
QString CardList(const std::vector<CardNumber>& cards) {
  QStringList names;
  for (const CardNumber card : cards) names << CardName(card);
  const QString last = names.takeLast();
  if (names.isEmpty()) return last;
  //: Joins the cards of a list but the last.
  const QString others = names.join(SpokenPlay::tr(", "));
  //: Ends a list of cards: %1 is all but the last card, %2 the last.
  return SpokenPlay::tr("%1 and %2", "list").arg(others, last);
}

// A king, or a pair, left the table.
QStringList Removed(const PressResult& press) {
  QStringList said;
  if (press.partner == 0) {
    //: Said when a king has been removed. %1 is the king.
    said << SpokenPlay::tr("%1 removed").arg(CardName(press.card));
  } else {
    //: Said when a pair that makes 13 has been removed. %1 and %2 are the two cards.
    said << SpokenPlay::tr("%1 and %2 removed").arg(CardName(press.partner), CardName(press.card));
  }
  said << CardsLeft(press.cardsLeft);
  //: Said after a removal of the cards it left free to play. %1 is one card, or a list of them.
  if (!press.freed.empty()) said << SpokenPlay::tr("Frees %1").arg(CardList(press.freed));
  if (press.stockAfter != press.stockBefore) said << StockShows(press.stockAfter);
  return said;
}

// The second card does not make 13 with the first, or is the first again.
QStringList NoPair(const PressResult& press) {
  if (press.card == press.partner) return {NoLongerChosen(press.partner)};
  //: Said when two cards chosen do not add up to 13. %1 and %2 are the cards.
  return {SpokenPlay::tr("%1 and %2 do not make 13").arg(CardName(press.partner), CardName(press.card))};
}

// A covered card, or the empty stock place: any choice is dropped.
QStringList NotFree(const PressResult& press) {
  QStringList said;
  if (press.card != 0) {
    //: Said when a card that another card lies on is pressed. %1 is the card.
    said << SpokenPlay::tr("%1 is covered").arg(CardName(press.card));
  } else {
    said << StockShows(0);
  }
  if (press.partner != 0) said << NoLongerChosen(press.partner);
  return said;
}

// The deck turned the stock on, or had nothing to turn.
QStringList DeckPressed(const PressResult& press) {
  QStringList said;
  if (press.outcome == PressOutcome::kTurned) {
    said << StockShows(press.stockAfter);
  } else {
    //: Said when the deck is pressed and no stock card is left to turn.
    said << SpokenPlay::tr("The stock is empty");
  }
  if (press.partner != 0) said << NoLongerChosen(press.partner);
  return said;
}

}  // namespace

QString SayHowToStart(const QString& newGameKey) {
  //: Tells a player how to begin before anything is dealt. %1 is the key of New Game.
  return SpokenPlay::tr("Press %1 for a new game").arg(newGameKey);
}

QString SayPress(const PressResult& press, const QString& howToStart) {
  switch (press.outcome) {
    case PressOutcome::kNoGame:
      return howToStart;
    case PressOutcome::kNotFree:
      return Sentences(NotFree(press));
    case PressOutcome::kChosen:
      //: Said when a card is chosen as the first of a pair. %1 is the card.
      return SpokenPlay::tr("%1 chosen").arg(CardName(press.card));
    case PressOutcome::kRemoved:
      return Sentences(Removed(press));
    case PressOutcome::kNoPair:
      return Sentences(NoPair(press));
    case PressOutcome::kTurned:
    case PressOutcome::kNoStock:
      return Sentences(DeckPressed(press));
    case PressOutcome::kDropped:
      return press.partner != 0 ? NoLongerChosen(press.partner) : QString();
  }
  return {};
}

QString SayNewGame(const QStringList& focusedPlace) {
  //: Said when a new game has been dealt. %n is the number of cards in the pyramid.
  return Sentences(QStringList{SpokenPlay::tr("New game. %n cards", nullptr, kPyramidCards)} + focusedPlace);
}

QString DescribePyramidSlot(int16_t slot, bool free) {
  const int16_t row = RowOf(slot);
  const int card = slot - FirstSlotOf(row) + 1;
  if (free) {
    //: A pyramid card that may be played: %1 is its row from the top, %2 its place in the row from the left.
    return SpokenPlay::tr("Free, row %1, card %2").arg(row).arg(card);
  }
  //: A pyramid card that a card of the row below still lies on: %1 is its row, %2 its place in the row.
  return SpokenPlay::tr("Covered, row %1, card %2").arg(row).arg(card);
}

QString DescribeStockPlace() {
  //: What the face-up stock place is, said after its card's name.
  return SpokenPlay::tr("Stock place");
}

}  // namespace zarimbo
