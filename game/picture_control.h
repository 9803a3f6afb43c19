#pragma once

namespace zarimbo {

// A picture on the table as the rules drive it: where it stands in twips
// (1/1440 inch, relative to the table's top-left corner), whether it is
// drawn and whether it takes clicks. The rules only write to it.
class PictureControl {
 public:
  virtual ~PictureControl() = default;

  // Sets the left edge; the size stays as it is.
  virtual void SetLeft(float twips) = 0;
  // Sets the top edge; the size stays as it is.
  virtual void SetTop(float twips) = 0;
  // Sets both edges at once; the size stays as it is.
  virtual void Move(float left, float top) = 0;
  // Whether the picture is drawn (a hidden one takes no clicks either).
  virtual void SetVisible(bool visible) = 0;
  // Whether a click on the picture reaches the game.
  virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace zarimbo
