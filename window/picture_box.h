#pragma once

#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <QWidget>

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

  float Left() const override { return left_; }
  float Top() const override { return top_; }
  void SetLeft(float twips) override;
  void SetTop(float twips) override;
  void Move(float left, float top) override;
  bool Visible() const override { return isVisibleTo(parentWidget()); }
  void SetVisible(bool visible) override { setVisible(visible); }
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool enabled) override { setEnabled(enabled); }
  bool HasPicture() const override { return !picture_.isNull(); }

  // Shows an image, replacing what was shown; a null image empties the place.
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return picture_; }

  // The index this control passes with its click.
  int16_t Index() const { return index_; }

 signals:
  // A left click on the enabled, visible control.
  void clicked(int16_t index);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void Reposition();
  // The picture as this place shows it, in the screen's own pixels.
  const QPixmap& OnScreen();

  float left_ = 0;
  float top_ = 0;
  Fit fit_;
  int16_t index_;
  bool pressed_ = false;
  QImage picture_;
  // What OnScreen() made last.
  QPixmap onScreen_;
};

}  // namespace zarimbo
