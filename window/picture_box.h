#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "game/card.h"
#include "game/picture_control.h"

namespace zarimbo {

// A picture control on the table: placed in twips, a picture drawn
// stretched to the place or at its natural size, and a click that a hidden
// or disabled control never raises.
class PictureBox : public QWidget, public PictureControl {
  Q_OBJECT

 public:
  enum class Fit { Stretch, NaturalSize };
  // What the picture is on the table: a place for a card, the deck, or the
  // discard marker, which takes no part in play.
  enum class Kind { CardPlace, Deck, Marker };

  // A control of the given size in twips.
  PictureBox(QWidget* parent, float widthTwips, float heightTwips, Fit fit, Kind kind);

  void SetLeft(float twips) override;
  void SetTop(float twips) override;
  void Move(float left, float top) override;
  void SetVisible(bool visible) override { setVisible(visible); }
  void SetEnabled(bool enabled) override { setEnabled(enabled); }

  Kind PlaceKind() const { return kind_; }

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

  // Raises the click that a left click raises, if a click could reach the
  // control now: it is enabled and shown and no modal box holds its window.
  // The keyboard's press and assistive technology's come this way.
  void Press();

 signals:
  // A left click on the enabled, visible control.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  // A place taken off the table while it has the focus keeps it: the
  // keyboard's play passes it on (see KeyboardPlay::LeaveRemoved).
  bool focusNextPrevChild(bool next) override;

 private:
  // Makes the picture as this place shows it at the given screen scale.
  QImage Drawn(const PictureSource& source, qreal ratio) const;
  // Shows what is drawn, for the given card, telling a screen reader of a
  // change of card.
  void Show(QImage drawn, CardNumber card);

  Fit fit_;
  Kind kind_;
  bool pressed_ = false;
  // Only the picture at its drawn size is kept, never the file's picture,
  // which may be many times larger.
  PictureSource source_;
  CardNumber card_ = 0;
  QImage onScreen_;
};

}  // namespace zarimbo
