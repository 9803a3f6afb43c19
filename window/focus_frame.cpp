#include "window/focus_frame.h"

#include <QPainter>
#include <array>

namespace zarimbo {
namespace {

// Two rings of one pixel each, outermost first. They cover exactly a card
// face's border and the blank margin inside it, so no rank or pip is hidden.
// Yellow outside stands out on the table's green (4.8:1) and against the
// black inside it (19.6:1); the black ring stands out on a white face (21:1)
// and on an empty place's green (4.1:1). No card face uses this yellow.
const std::array<QColor, 2> kRings = {QColor(255, 255, 0), QColor(0, 0, 0)};

}  // namespace

FocusFrame::FocusFrame(QWidget& place) : QWidget(&place) {
  // Clicks go through to the place beneath; only the rings are painted.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  hide();
}

// The cards of the pyramid overlap: a frame around the place would paint
// over its neighbours.
void FocusFrame::Frame(QWidget& place) {
  if (parentWidget() != &place) setParent(&place);
  setGeometry(place.rect());
  show();
}

void FocusFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect ring = rect();
  for (const QColor& colour : kRings) {
    painter.fillRect(ring.left(), ring.top(), ring.width(), 1, colour);
    painter.fillRect(ring.left(), ring.bottom(), ring.width(), 1, colour);
    painter.fillRect(ring.left(), ring.top(), 1, ring.height(), colour);
    painter.fillRect(ring.right(), ring.top(), 1, ring.height(), colour);
    ring.adjust(1, 1, -1, -1);
  }
}

}  // namespace zarimbo
