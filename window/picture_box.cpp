#include "window/picture_box.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "window/twips.h"

namespace zarimbo {

PictureBox::PictureBox(QWidget* parent, float widthTwips, float heightTwips, Fit fit, Kind kind)
    : QWidget(parent), fit_(fit), kind_(kind) {
  setFixedSize(TwipsToPixels(widthTwips), TwipsToPixels(heightTwips));
  // An empty place draws nothing, so the table shows through.
  setAttribute(Qt::WA_NoSystemBackground);
}

void PictureBox::SetLeft(float twips) { move(TwipsToPixels(twips), y()); }

void PictureBox::SetTop(float twips) { move(x(), TwipsToPixels(twips)); }

void PictureBox::Move(float left, float top) { move(TwipsToPixels(left), TwipsToPixels(top)); }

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
  if (click) emit clicked();
}

// Qt passes the focus on at once from a place that hides with it, before
// the player has heard what the press did; the keyboard's play passes it on
// after that, to the place that the player then hears.
bool PictureBox::focusNextPrevChild(bool next) { return isHidden() || QWidget::focusNextPrevChild(next); }

void PictureBox::Press() {
  const QWidget* modal = QApplication::activeModalWidget();
  if (isEnabled() && isVisibleTo(parentWidget()) && (modal == nullptr || modal == window())) emit clicked();
}

}  // namespace zarimbo
