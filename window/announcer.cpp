#include "window/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace zarimbo {
namespace {

// The announcer as assistive technology sees it: a notification named by
// its message.
class AnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t != QAccessible::Name) return QAccessibleWidget::text(t);
    return static_cast<const Announcer*>(widget())->Message();
  }
};

QAccessibleInterface* AnnouncerFactory(const QString&, QObject* object) {
  auto* announcer = qobject_cast<Announcer*>(object);
  return announcer == nullptr ? nullptr : new AnnouncerAccessible(announcer);
}

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  // Installed once the application is there: Qt asks the factories last
  // installed first, and its own, which would make this a plain widget, comes
  // with the application.
  static const bool installed = [] {
    QAccessible::installFactory(AnnouncerFactory);
    return true;
  }();
  (void)installed;
  setFixedSize(0, 0);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Orca 43 reads a notification out each time it comes into sight, and no
// other change Qt 6.4 can tell it: Qt sends a changed name or description
// without the new text, and Orca then says nothing. So the message is given
// as the name of a notification, which is then said to come into sight; it
// has no size, so there is nothing to show or hide on the screen, and
// telling so costs nothing while no assistive technology listens. The
// name's change is told as well, so that no reader keeps the old one. The
// announcer goes once the lowest Qt has the announcement event
// (QAccessibleAnnouncementEvent, Qt 6.8) and the lowest Orca listens to it.
void Announcer::Say(const QString& message) {
  if (message.isEmpty()) return;
  message_ = message;
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

}  // namespace zarimbo
