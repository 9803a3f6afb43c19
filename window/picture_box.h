#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "game/card.h"
#include "game/picture_control.h"

namespace zarimbo {

// A picture control on the table: a place in twips that reads back exactly,
// a picture drawn stretched to the place or at its natural size, and a click
// that a hidden or disabled control never raises.
class PictureBox : public QWidget, public PictureControl {
  Q_OBJECT

 public:
  enum class Fit { Stretch, NaturalSize };

  // A control of the given size in twips; index is what its click passes.
  PictureBox(QWidget* parent, float widthTwips, float heightTwips, Fit fit, int16_t index = -1);

  float Left() const override;
  float Top() const override;
  void SetLeft(float twips) override;
  void SetTop(float twips) override;
  void Move(float left, float top) override;
  bool Visible() const override { return isVisibleTo(parentWidget()); }
  void SetVisible(bool visible) override { setVisible(visible); }
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool enabled) override { setEnabled(enabled); }
  bool HasPicture() const override { return !onScreen_.isNull(); }

  // Where a place's picture comes from: read once when the place is given it,
  // and again only when the place is drawn at another screen scale. Given
  // the screen pixels that the place covers, it may give its picture drawn
  // to them already.
  using PictureSource = std::function<QImage(QSize screenPixels)>;
  // Shows the source's picture, replacing what was shown, with the card whose
  // face it is, if any. What the source throws leaves the place as it was.
  void SetPicture(PictureSource source, CardNumber card = 0);
  // Empties the place.
  void ClearPicture();
  // The card whose face the place shows, 0 for none.
  CardNumber Card() const { return card_; }
  // The index that the place's click passes, -1 for a picture that is no
  // card place.
  int16_t Index() const { return index_; }

  // Raises the click that a left click raises, if a click could reach the
  // control now: it is enabled and shown and no modal box holds its window.
  // The keyboard's press and assistive technology's come this way.
  void Press();

 signals:
  // A left click on the enabled, visible control.
  void clicked(int16_t index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // A place taken off the table while it has the focus does not pass the
  // focus on by itself: the table window passes it on once it has told a
  // screen reader what the press did, so that the player hears the result
  // before the place the focus comes to.
  bool focusNextPrevChild(bool next) override;

 private:
  // A place moves and shows only in twips, through the operations above: a
  // move in pixels would leave the twips that the free test reads stale.
  using QWidget::hide;
  using QWidget::move;
  using QWidget::resize;
  using QWidget::setGeometry;
  using QWidget::setHidden;
  using QWidget::setVisible;
  using QWidget::show;

  void Reposition();
  // Throws when the widget no longer stands where its twips say, so that a
  // move behind the twips' back cannot go unnoticed.
  void CheckPlace() const;
  // Makes the picture as this place shows it at the given screen scale.
  QImage Drawn(const PictureSource& source, qreal ratio) const;
  // Shows what is drawn, for the given card, telling a screen reader of a
  // change of card.
  void Show(QImage drawn, CardNumber card);

  float left_ = 0;
  float top_ = 0;
  Fit fit_;
  int16_t index_;
  bool pressed_ = false;
  // Only the picture at its drawn size is kept, never the file's picture,
  // which may be many times larger.
  PictureSource source_;
  CardNumber card_ = 0;
  QImage onScreen_;
};

}  // namespace zarimbo
