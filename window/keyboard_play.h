#pragma once

#include <QObject>
#include <QPointer>
#include <Qt>
#include <cstdint>
#include <functional>
#include <vector>

class QKeyEvent;

namespace zarimbo {

class FocusFrame;
class PictureBox;

// The keys that press the place with the focus, as a click would; the first
// is the one assistive technology is told of.
inline constexpr Qt::Key kPressKeys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};
// The keys that reach across the table from whichever place has the focus:
// turning the stock, the focus staying where it is; the focus to the stock
// place; the focus to the next free pyramid card, with Shift to the one
// before; and letting go of the card chosen. None is a letter, so none
// stands in the way of a menu's mnemonic in any language.
inline constexpr Qt::Key kTurnKey = Qt::Key_PageDown;
inline constexpr Qt::Key kStockPlaceKey = Qt::Key_Home;
inline constexpr Qt::Key kNextFreeKey = Qt::Key_F3;
inline constexpr Qt::Key kDropKey = Qt::Key_Escape;

// Lets the table be played from the keyboard, and owns every move of the
// focus about it. The places take the focus by Tab from the deck to the
// stock place, then down the pyramid row by row, the arrow keys move it to
// a neighbouring place, and a press key presses the place; the keys above
// reach across it. None passes through the empty pyramid of a table not
// dealt yet. The place with the
// focus wears a frame once the keyboard has been used on the table, and a
// mouse press on the table takes the frame away again.
class KeyboardPlay : public QObject {
  Q_OBJECT

 public:
  // Whether the card of pyramid slot 0..27 may be played.
  using IsFreeSlot = std::function<bool(int16_t slot)>;

  // The places lie on table; pyramid holds its slots from the apex.
  KeyboardPlay(QWidget& table, PictureBox& deck, PictureBox& stockPlace, const std::vector<PictureBox*>& pyramid,
               IsFreeSlot isFree, QObject* parent);

  // Passes the focus on to the next place from a place that left the table
  // with it; call once the player has been told what the press did.
  void LeaveRemoved();

 signals:
  // The drop key was pressed on a place.
  void dropChoice();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the key was taken here, as an arrow or a press key is.
  bool KeyPressed(PictureBox& place, const QKeyEvent& event);
  // Whether a key without modifiers was taken here.
  bool PlainKeyPressed(PictureBox& place, const QKeyEvent& event);
  // Moves the focus to the next free pyramid card after the place, or
  // before it (direction -1), round the pyramid.
  void StepToFree(const PictureBox& from, int direction);
  PictureBox& Deck() const { return *places_[0]; }
  PictureBox& StockPlace() const { return *places_[1]; }
  // Whether the focus can go to the place now.
  bool TakesFocus(const PictureBox& place) const;
  // Where an arrow key leads from a place, if anywhere.
  PictureBox* Neighbour(const PictureBox& from, int key) const;
  // Moves the focus to the next place of the order that takes it, forwards
  // (direction 1) or backwards (-1).
  void Step(const PictureBox& from, int direction);
  void SetKeyboardUsed(bool used);
  // Puts the frame on the place with the focus, or takes it away.
  void ShowFrame();

  // In Tab order: the deck, the stock place, then the pyramid.
  std::vector<PictureBox*> places_;
  const std::vector<PictureBox*> pyramid_;
  const IsFreeSlot isFree_;
  bool keyboardUsed_ = false;
  // Made at its first showing; a child of the place it frames.
  QPointer<FocusFrame> frame_;
};

}  // namespace zarimbo
