#pragma once

namespace zarimbo {

// A picture on the table as the rules see it: a place in twips (1/1440 inch,
// relative to the table's top-left corner) that reads back exactly what was
// written, and whether it is shown and takes clicks. The rules keep no flag
// for a removed pyramid card; its picture's place is the record.
class PictureControl {
 public:
  virtual ~PictureControl() = default;

  // The left edge in twips.
  virtual float Left() const = 0;
  // The top edge in twips.
  virtual float Top() const = 0;
  // Sets the left edge; the size stays as it is.
  virtual void SetLeft(float twips) = 0;
  // Sets the top edge; the size stays as it is.
  virtual void SetTop(float twips) = 0;
  // Sets both edges at once; the size stays as it is.
  virtual void Move(float left, float top) = 0;

  // Whether the picture is drawn (a hidden one takes no clicks either).
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // Whether a click on the picture reaches the game.
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;

  // Whether a card face is loaded; an empty place shows the table through.
  virtual bool HasPicture() const = 0;
};

}  // namespace zarimbo
