#pragma once

#include <QString>
#include <QWidget>

namespace zarimbo {

// Tells a screen reader a short message to speak at once, whatever has the
// focus: to assistive technology it is a notification named by the message.
// It has no size and draws nothing: a player who looks at the table sees
// nothing of it.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // Says the message; an empty one says nothing.
  void Say(const QString& message);
  // What was said last: the notification's name.
  const QString& Message() const { return message_; }

 private:
  QString message_;
};

}  // namespace zarimbo
