#include "window/place_accessibility.h"

#include <QAccessibleWidget>
#include <QKeySequence>

#include "window/card_names.h"
#include "window/keyboard_play.h"
#include "window/picture_box.h"

namespace zarimbo {
namespace {

// A picture on the table. A card place and the deck are what the player
// acts on, and are buttons; the discard marker is a picture.
class PlaceAccessible : public QAccessibleWidget {
 public:
  explicit PlaceAccessible(PictureBox* place) : QAccessibleWidget(place) {}

  QAccessible::Role role() const override { return Playable() ? QAccessible::Button : QAccessible::Graphic; }

  // A card place is named for the card it shows; the deck and the discard
  // pile by the names they were given.
  QString text(QAccessible::Text t) const override {
    const PictureBox& place = Place();
    if (t != QAccessible::Name || place.PlaceKind() != PictureBox::Kind::CardPlace) return QAccessibleWidget::text(t);
    return place.Card() != 0 ? CardName(place.Card()) : PictureBox::tr("Empty card place");
  }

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
    if (name != pressAction() || !Playable()) return QAccessibleWidget::keyBindingsForAction(name);
    // One key a place: a screen reader reads a second one as the place's
    // shortcut, every time the place gets the focus. The deck's is the key
    // that turns the stock from any place.
    return {KeyName(Place().PlaceKind() == PictureBox::Kind::Deck ? kTurnKey : kPressKeys[0])};
  }

 private:
  // A key as the player's keyboard names it, in the player's language.
  static QString KeyName(Qt::Key key) { return QKeySequence(key).toString(QKeySequence::NativeText); }

  const PictureBox& Place() const { return *static_cast<const PictureBox*>(widget()); }
  bool Playable() const { return Place().PlaceKind() != PictureBox::Kind::Marker; }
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
