#include "picture_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "twips.h"

namespace zarimbo {

PictureBox::PictureBox(QWidget* parent, float widthTwips, float heightTwips, Fit fit, int16_t index)
    : QWidget(parent), fit_(fit), index_(index) {
  setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
  // An empty place draws nothing, so the table shows through.
  setAttribute(Qt::WA_NoSystemBackground);
}

void PictureBox::SetLeft(float twips) {
  left_ = twips;
  Reposition();
}

void PictureBox::SetTop(float twips) {
  top_ = twips;
  Reposition();
}

void PictureBox::Move(float left, float top) {
  left_ = left;
  top_ = top;
  Reposition();
}

void PictureBox::Reposition() { move(TwipsToPixels(left_), TwipsToPixels(top_)); }

void PictureBox::SetPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  if (fit_ == Fit::Stretch) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), picture_);
  } else {
    // At natural size the picture keeps its pixel grid on scaled screens.
    painter.drawImage(QRect(QPoint(0, 0), picture_.size()), picture_);
  }
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked(index_);
}

}  // namespace zarimbo
