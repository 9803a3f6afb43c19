#include "place_accessibility.h"

#include <QAccessibleWidget>
#include <QKeySequence>

#include "picture_box.h"

namespace zarimbo {
namespace {

// A picture on the table. One that takes the keyboard's focus is a place the
// player acts on, and is a button; the rest are pictures. Asked each time,
// since the interface may be made before the window has set up its focus.
class PlaceAccessible : public QAccessibleWidget {
 public:
  explicit PlaceAccessible(PictureBox* place) : QAccessibleWidget(place) {}

  QAccessible::Role role() const override { return Playable() ? QAccessible::Button : QAccessible::Graphic; }

  // The focus frame lies inside a place; it is nothing to read.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Playable()) names.prepend(pressAction());
    return names;
  }

  // A press is the click itself, and like the click it does nothing on a
  // disabled or removed place.
  void doAction(const QString& name) override {
    if (name == pressAction() && Playable()) {
      static_cast<PictureBox*>(widget())->Press();
    } else {
      QAccessibleWidget::doAction(name);
    }
  }

  QStringList keyBindingsForAction(const QString& name) const override {
    if (name == pressAction() && Playable()) return {QKeySequence(Qt::Key_Space).toString()};
    return QAccessibleWidget::keyBindingsForAction(name);
  }

 private:
  bool Playable() const { return widget()->focusPolicy() != Qt::NoFocus; }
};

QAccessibleInterface* PlaceFactory(const QString&, QObject* object) {
  auto* place = qobject_cast<PictureBox*>(object);
  return place == nullptr ? nullptr : new PlaceAccessible(place);
}

}  // namespace

void InstallPlaceAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(PlaceFactory);
    return true;
  }();
  (void)installed;
}

}  // namespace zarimbo
