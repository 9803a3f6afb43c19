#pragma once

#include <QWidget>

namespace zarimbo {

// The frame that shows which card place has the keyboard's focus. It lies
// inside the place, as a child of it, so that the cards lying over a place
// lie over its frame too.
class FocusFrame : public QWidget {
  Q_OBJECT

 public:
  explicit FocusFrame(QWidget& place);

  // Moves the frame onto a place and shows it.
  void Frame(QWidget& place);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace zarimbo
