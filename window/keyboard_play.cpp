#include "window/keyboard_play.h"

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <tuple>

#include "window/focus_frame.h"
#include "window/picture_box.h"

namespace zarimbo {
namespace {

// The keys that move the focus about the table, and those that press the
// place with the focus.
bool IsArrow(int key) {
  return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool MovesFocus(int key) { return IsArrow(key) || key == Qt::Key_Tab || key == Qt::Key_Backtab; }

bool Presses(int key) { return std::find(std::begin(kPressKeys), std::end(kPressKeys), key) != std::end(kPressKeys); }

// Whether the key is one the table is played with.
bool PlaysTheTable(int key) {
  return MovesFocus(key) || Presses(key) || key == kTurnKey || key == kStockPlaceKey || key == kNextFreeKey ||
         key == kDropKey;
}

bool IsTab(int key) { return key == Qt::Key_Tab || key == Qt::Key_Backtab; }

}  // namespace

KeyboardPlay::KeyboardPlay(QWidget& table, PictureBox& deck, PictureBox& stockPlace,
                           const std::vector<PictureBox*>& pyramid, IsFreeSlot isFree, QObject* parent)
    : QObject(parent), places_{&deck, &stockPlace}, pyramid_(pyramid), isFree_(std::move(isFree)) {
  places_.insert(places_.end(), pyramid_.begin(), pyramid_.end());
  // Tab only: a click must not move the focus, or a mouse player's clicks
  // would move a focus they never asked for.
  for (std::size_t i = 0; i < places_.size(); ++i) {
    places_[i]->setFocusPolicy(Qt::TabFocus);
    if (i > 0) QWidget::setTabOrder(places_[i - 1], places_[i]);
    places_[i]->installEventFilter(this);
  }
  table.installEventFilter(this);
  // The focus starts at the first place of the order that takes it.
  const auto first =
      std::find_if(places_.begin(), places_.end(), [this](const PictureBox* place) { return TakesFocus(*place); });
  if (first != places_.end()) (*first)->setFocus(Qt::OtherFocusReason);
}

// Watches the places and the table for what tells keyboard from mouse play,
// and for the focus coming and going.
bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (auto* place = qobject_cast<PictureBox*>(watched)) {
        return KeyPressed(*place, *static_cast<QKeyEvent*>(event));
      }
      break;
    case QEvent::MouseButtonPress:
      SetKeyboardUsed(false);
      break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      ShowFrame();
      break;
    default:
      break;
  }
  return false;
}

// A key held down repeats; the repeats are dropped, so that a press key held
// a moment too long still presses once.
bool KeyboardPlay::KeyPressed(PictureBox& place, const QKeyEvent& event) {
  const int key = event.key();
  if (PlaysTheTable(key)) SetKeyboardUsed(true);
  // Shift+Tab comes as Backtab with Shift held.
  const bool shiftAtMost = (event.modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier;
  if (IsTab(key) && shiftAtMost) {
    Step(place, key == Qt::Key_Tab ? 1 : -1);
    return true;
  }
  if (key == kNextFreeKey && shiftAtMost) {
    StepToFree(place, event.modifiers() == Qt::NoModifier ? 1 : -1);
    return true;
  }
  if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  return PlainKeyPressed(place, event);
}

bool KeyboardPlay::PlainKeyPressed(PictureBox& place, const QKeyEvent& event) {
  const int key = event.key();
  if (Presses(key)) {
    if (!event.isAutoRepeat()) place.Press();
  } else if (key == kTurnKey) {
    if (!event.isAutoRepeat()) Deck().Press();
  } else if (key == kDropKey) {
    if (!event.isAutoRepeat()) emit dropChoice();
  } else if (key == kStockPlaceKey) {
    if (TakesFocus(StockPlace())) StockPlace().setFocus(Qt::OtherFocusReason);
  } else if (!IsArrow(key)) {
    return false;
  } else if (PictureBox* next = Neighbour(place, key)) {
    next->setFocus(Qt::OtherFocusReason);
  }
  return true;
}

// From a place off the pyramid the search starts at the apex, or at the
// last card going back.
void KeyboardPlay::StepToFree(const PictureBox& from, int direction) {
  const auto count = static_cast<std::ptrdiff_t>(pyramid_.size());
  std::ptrdiff_t start = std::find(pyramid_.begin(), pyramid_.end(), &from) - pyramid_.begin();
  if (start == count && direction > 0) start = -1;
  for (std::ptrdiff_t step = 1; step <= count; ++step) {
    const std::ptrdiff_t slot = ((start + direction * step) % count + count) % count;
    PictureBox* next = pyramid_[static_cast<std::size_t>(slot)];
    if (TakesFocus(*next) && isFree_(static_cast<int16_t>(slot))) {
      next->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

// A place the focus can go to, as it can go to no removed card. An empty
// pyramid place, as every one is before the first deal, holds nothing to
// play: stepping through 28 of them would only tell a player who cannot
// see them that there is nothing there.
bool KeyboardPlay::TakesFocus(const PictureBox& place) const {
  const bool emptyPyramidPlace =
      place.Card() == 0 && std::find(pyramid_.begin(), pyramid_.end(), &place) != pyramid_.end();
  return place.isEnabled() && place.isVisibleTo(place.parentWidget()) && !emptyPyramidPlace;
}

// The places of one row stand at one height. Left and Right go to the
// nearest place of the row on that side. Up and Down go to the nearest row
// on that side with a place to go to, and there to the place whose middle
// is nearest; of two as near, Down takes the left one and Up the right one,
// so that Down and then Up come back.
PictureBox* KeyboardPlay::Neighbour(const PictureBox& from, int key) const {
  const QRect start = from.geometry();
  PictureBox* best = nullptr;
  std::tuple<int, int, int> bestDistance;
  for (PictureBox* place : places_) {
    if (place == &from || !TakesFocus(*place)) continue;
    const int across = place->geometry().center().x() - start.center().x();
    const int down = place->geometry().top() - start.top();
    const bool onThatSide = key == Qt::Key_Left    ? down == 0 && across < 0
                            : key == Qt::Key_Right ? down == 0 && across > 0
                            : key == Qt::Key_Down  ? down > 0
                                                   : down < 0;
    if (!onThatSide) continue;
    const std::tuple<int, int, int> distance{std::abs(down), std::abs(across), key == Qt::Key_Up ? -across : across};
    if (best == nullptr || distance < bestDistance) {
      best = place;
      bestDistance = distance;
    }
  }
  return best;
}

// Qt would have passed the focus on as the place hid; the next place is the
// one Tab leads to.
void KeyboardPlay::LeaveRemoved() {
  const auto place = std::find(places_.begin(), places_.end(), QApplication::focusWidget());
  if (place != places_.end() && (*place)->isHidden()) Step(**place, 1);
}

// Tab and Shift+Tab go round the places in their order, passing by those
// that take no focus.
void KeyboardPlay::Step(const PictureBox& from, int direction) {
  const auto count = static_cast<std::ptrdiff_t>(places_.size());
  const std::ptrdiff_t start = std::find(places_.begin(), places_.end(), &from) - places_.begin();
  for (std::ptrdiff_t step = 1; step < count; ++step) {
    PictureBox* next = places_[static_cast<std::size_t>(((start + direction * step) % count + count) % count)];
    if (TakesFocus(*next)) {
      next->setFocus(direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

void KeyboardPlay::SetKeyboardUsed(bool used) {
  if (used == keyboardUsed_) return;
  keyboardUsed_ = used;
  ShowFrame();
}

void KeyboardPlay::ShowFrame() {
  QWidget* focused = QApplication::focusWidget();
  const auto place = std::find(places_.begin(), places_.end(), focused);
  if (keyboardUsed_ && place != places_.end()) {
    if (frame_ == nullptr) frame_ = new FocusFrame(**place);
    frame_->Frame(**place);
  } else if (frame_ != nullptr) {
    frame_->hide();
  }
}

}  // namespace zarimbo
