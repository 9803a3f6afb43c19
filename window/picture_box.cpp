#include "window/picture_box.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <stdexcept>
#include <utility>

#include "window/twips.h"

namespace zarimbo {

PictureBox::PictureBox(QWidget* parent, float widthTwips, float heightTwips, Fit fit, int16_t index)
    : QWidget(parent), fit_(fit), index_(index) {
  setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
  // An empty place draws nothing, so the table shows through.
  setAttribute(Qt::WA_NoSystemBackground);
}

float PictureBox::Left() const {
  CheckPlace();
  return left_;
}

float PictureBox::Top() const {
  CheckPlace();
  return top_;
}

void PictureBox::CheckPlace() const {
  if (pos() != QPoint(TwipsToPixels(left_), TwipsToPixels(top_))) {
    throw std::logic_error("a card place was moved in pixels, not in twips");
  }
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

void PictureBox::SetPicture(PictureSource source, CardNumber card) {
  QImage drawn = Drawn(source, devicePixelRatioF());
  source_ = std::move(source);
  Show(std::move(drawn), card);
}

void PictureBox::ClearPicture() {
  source_ = nullptr;
  Show(QImage(), 0);
}

// A screen reader names the place by its card, so it hears of the change.
void PictureBox::Show(QImage drawn, CardNumber card) {
  onScreen_ = std::move(drawn);
  const bool renamed = card != card_;
  card_ = card;
  update();
  if (renamed) {
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
  }
}

// The window moved to a screen of another scale: the picture is read again
// for it, as every showing reads its file.
void PictureBox::paintEvent(QPaintEvent*) {
  if (onScreen_.isNull()) return;
  const qreal ratio = devicePixelRatioF();
  if (onScreen_.devicePixelRatio() != ratio) onScreen_ = Drawn(source_, ratio);
  QPainter painter(this);
  painter.drawImage(QPointF(0, 0), onScreen_);
}

// Made once for each picture and screen scale, so that a paint only copies
// pixels. A face holds twice the pixels of its place: smoothed down once, it
// stays sharp up to a scale of 2. At a scale of 1 its source gives it halved
// already, as the painter would smooth it but without the painter's setting
// up. A picture at natural size is a pattern of single pixels, which smoothing
// would blur; each of its pixels is widened instead to the whole screen
// pixels it covers, 2 x 2 at a scale of 2 and alternately 1 and 2 at 1.5, so
// the pattern keeps only its own colours.
QImage PictureBox::Drawn(const PictureSource& source, qreal ratio) const {
  const QSize pixels = size() * ratio;
  QImage picture = source(pixels);
  QImage drawn;
  if (fit_ == Fit::Stretch && picture.size() == pixels) {
    drawn = std::move(picture);
  } else if (fit_ == Fit::Stretch) {
    QImage stretched(pixels, QImage::Format_ARGB32_Premultiplied);
    stretched.setDevicePixelRatio(ratio);
    stretched.fill(Qt::transparent);
    QPainter painter(&stretched);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size()), picture);
    painter.end();
    drawn = std::move(stretched);
  } else {
    const QSize natural(qRound(picture.width() * ratio), qRound(picture.height() * ratio));
    drawn = picture.scaled(natural, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  drawn.setDevicePixelRatio(ratio);
  return drawn;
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

bool PictureBox::focusNextPrevChild(bool next) { return isHidden() || QWidget::focusNextPrevChild(next); }

void PictureBox::Press() {
  const QWidget* modal = QApplication::activeModalWidget();
  if (Enabled() && Visible() && (modal == nullptr || modal == window())) emit clicked(index_);
}

}  // namespace zarimbo
