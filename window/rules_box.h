#pragma once

#include <QMessageBox>
#include <QSize>

class QLabel;

namespace zarimbo {

// The rules of the game in a modal message box over the table, with an OK
// button and no icon: it keeps its size and can be closed, but not
// minimised or maximised.
//
// Its ten lines stay as written, the box sized to them, on every screen
// wide and high enough for that. On a smaller one they wrap, and where the
// box is then still too high for the screen, it keeps to the screen and its
// text scrolls.
//
// The box never hides the game: while it is open, the box or the table
// minimised comes straight back, on Wayland as windows shown anew, and once
// it closes the table has the keyboard again.
class RulesBox : public QMessageBox {
  Q_OBJECT

 public:
  explicit RulesBox(QWidget& table);

  // Shows the box until the player closes it, shown anew meanwhile where
  // the window system needs that to bring it back.
  int exec() override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The box's title, with the program's name in it.
  static QString Title();
  // Sizes the box to its lines unbroken, where the screen has room for it.
  void KeepLinesWhole();
  // Sizes the box to its lines unbroken, if its frame then lies within the
  // free area; tells whether it does.
  bool SizeToLinesWhole(QLabel& label, const QRect& free, QSize frame);
  // Wraps the lines, for a box too large for the free area.
  void WrapLines(QLabel& label, const QRect& free, QSize frame);
  // Gives the box the size given, with its text scrolling within.
  void ScrollText(QLabel& label, QSize size);
  // Brings the window back, after the window system is done minimising it.
  void BringBackIfMinimised(QWidget& window);
  // Brings the table back from Wayland's minimising, and the box with it.
  void ShowAnewOverTable();

  QWidget& table_;
  // The box's width once its text scrolls, or 0.
  int scrolledWidth_ = 0;
  bool watchingFrame_ = false;
  // Whether the box closed only to be shown anew.
  bool showAnew_ = false;
};

}  // namespace zarimbo
