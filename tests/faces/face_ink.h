#pragma once

// The suit inks on a card face as a player tells them apart, and the shapes
// they form. Every other colour (the white card, its grey outline, the gold
// and blue of the court figures) counts as no ink, as do the pale edges of a
// shape, so that two shapes a player sees apart stay apart here too.
#include <QImage>
#include <QRect>
#include <algorithm>
#include <vector>

enum class Ink { kNone, kRed, kBlack };

// Darker than this in every channel is black; the card's grey outline is
// lighter, so an index drawn close to it keeps its own edges.
constexpr int kBlackestGrey = 48;

// A strong red, well ahead of green and blue, or a near-black.
inline Ink InkAt(QRgb c) {
  if (qAlpha(c) != 255) return Ink::kNone;
  if (qRed(c) >= 128 && qGreen(c) * 2 < qRed(c) && qBlue(c) * 2 < qRed(c)) return Ink::kRed;
  if (std::max({qRed(c), qGreen(c), qBlue(c)}) < kBlackestGrey) return Ink::kBlack;
  return Ink::kNone;
}

// Which pixels of one area of a picture carry one ink.
class InkMask {
 public:
  InkMask(const QImage& picture, const QRect& area, Ink ink) : width_(area.width()), height_(area.height()) {
    on_.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) on_[Index(x, y)] = InkAt(picture.pixel(area.x() + x, area.y() + y)) == ink;
    }
  }

  int Width() const { return width_; }
  int Height() const { return height_; }

  // False outside the area.
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_ && on_[Index(x, y)]; }

  int Count() const { return static_cast<int>(std::count(on_.begin(), on_.end(), true)); }

  // Takes the ink out of a part of the area.
  void Clear(const QRect& part) {
    const QRect inside = part & QRect(0, 0, width_, height_);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      for (int x = inside.left(); x <= inside.right(); ++x) on_[Index(x, y)] = false;
    }
  }

  // The smallest box that holds all the ink of the given rows; empty if none.
  QRect BoundsOfRows(int top, int bottom) const {
    QRect bounds;
    for (int y = top; y <= bottom; ++y) {
      for (int x = 0; x < width_; ++x) bounds |= At(x, y) ? QRect(x, y, 1, 1) : QRect();
    }
    return bounds;
  }

  bool RowHasInk(int y) const { return !BoundsOfRows(y, y).isEmpty(); }

  // The part inside the box, as a mask of its own.
  InkMask Cropped(const QRect& box) const {
    InkMask part(box.width(), box.height());
    for (int y = 0; y < box.height(); ++y) {
      for (int x = 0; x < box.width(); ++x) part.on_[part.Index(x, y)] = At(box.x() + x, box.y() + y);
    }
    return part;
  }

 private:
  InkMask(int width, int height) : width_(width), height_(height), on_(static_cast<std::size_t>(width) * height) {}
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_;
  int height_;
  std::vector<bool> on_;
};

// One connected shape of ink: where it lies and how many pixels it covers.
struct InkShape {
  QRect box;
  int pixels;
};

// The shapes of a mask, pixels that touch at a side or a corner belonging to
// one shape, found by flood fill.
inline std::vector<InkShape> ShapesOf(const InkMask& mask) {
  std::vector<InkShape> shapes;
  std::vector<bool> seen(static_cast<std::size_t>(mask.Width()) * mask.Height());
  const auto visit = [&](int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y) * mask.Width() + x;
    if (!mask.At(x, y) || seen[i]) return false;
    seen[i] = true;
    return true;
  };
  for (int y = 0; y < mask.Height(); ++y) {
    for (int x = 0; x < mask.Width(); ++x) {
      if (!visit(x, y)) continue;
      InkShape shape{QRect(x, y, 1, 1), 0};
      std::vector<QPoint> todo{QPoint(x, y)};
      while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        ++shape.pixels;
        shape.box |= QRect(p, QSize(1, 1));
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            if (visit(p.x() + dx, p.y() + dy)) todo.emplace_back(p.x() + dx, p.y() + dy);
          }
        }
      }
      shapes.push_back(shape);
    }
  }
  return shapes;
}
