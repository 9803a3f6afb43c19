#pragma once

#include <QObject>
#include <QPointer>
#include <Qt>
#include <vector>

class QKeyEvent;

namespace zarimbo {

class FocusFrame;
class PictureBox;

// The keys that press the place with the focus, as a click would; the first
// is the one assistive technology is told of.
inline constexpr Qt::Key kPressKeys[] = {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter};

// Lets the table be played from the keyboard. The card places take the
// focus by Tab in the order given, the arrow keys move it to a neighbouring
// place, and a press key presses the place. Neither passes through the
// empty pyramid of a table not dealt yet. The
// place with the focus wears a frame once the keyboard has been used on the
// table, and a mouse press on the table takes the frame away again, so that
// a player who only uses the mouse never sees it.
class KeyboardPlay : public QObject {
  Q_OBJECT

 public:
  // places lie on table, in Tab order.
  KeyboardPlay(QWidget& table, std::vector<PictureBox*> places, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the key was taken here, as an arrow or a press key is.
  bool KeyPressed(PictureBox& place, const QKeyEvent& event);
  // Moves the focus to the next place of the order that takes it, forwards
  // (direction 1) or backwards (-1).
  void Step(const PictureBox& from, int direction);
  void SetKeyboardUsed(bool used);
  // Puts the frame on the place with the focus, or takes it away.
  void ShowFrame();

  std::vector<PictureBox*> places_;
  bool keyboardUsed_ = false;
  // Made at its first showing; a child of the place it frames.
  QPointer<FocusFrame> frame_;
};

}  // namespace zarimbo
