#pragma once

#include <QObject>
#include <QPointer>
#include <vector>

class QKeyEvent;

namespace zarimbo {

class FocusFrame;
class PictureBox;

// Lets the table be played from the keyboard. The card places take the
// focus by Tab in the order given, the arrow keys move it to a neighbouring
// place, and Space or Return presses the place (PictureBox does that). The
// place with the focus wears a frame once the keyboard has been used on the
// table, and a mouse press on the table takes the frame away again, so that
// a player who only uses the mouse never sees it.
class KeyboardPlay : public QObject {
 public:
  // places lie on table, in Tab order.
  KeyboardPlay(QWidget& table, std::vector<PictureBox*> places, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the key was taken here, as an arrow key is.
  bool KeyPressed(const PictureBox& place, const QKeyEvent& event);
  void SetKeyboardUsed(bool used);
  // Puts the frame on the place with the focus, or takes it away.
  void ShowFrame();

  std::vector<PictureBox*> places_;
  bool keyboardUsed_ = false;
  // Made at its first showing; a child of the place it frames.
  QPointer<FocusFrame> frame_;
};

}  // namespace zarimbo
