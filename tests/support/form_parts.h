#pragma once

#include <QAction>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <QtGlobal>

#include "table_places.h"
#include "window/form1.h"
#include "window/picture_box.h"

namespace zarimbo {

// The table window's part of the given type and name; a window without it
// stops the test at once.
template <typename T>
T& Part(const Form1& form, const QString& name) {
  T* part = form.findChild<T*>(name);
  if (part == nullptr) qFatal("the table window has no %s", qPrintable(name));
  return *part;
}

inline PictureBox& Pic(const Form1& form, int index) {
  return Part<PictureBox>(form, QStringLiteral("Pic%1").arg(index));
}
inline PictureBox& NewCard(const Form1& form) { return Part<PictureBox>(form, QStringLiteral("NewCard")); }
inline PictureBox& Picture1(const Form1& form) { return Part<PictureBox>(form, QStringLiteral("Picture1")); }
inline QLabel& lblLeft(const Form1& form) { return Part<QLabel>(form, QStringLiteral("lblLeft")); }
inline QWidget& Line1(const Form1& form) { return Part<QWidget>(form, QStringLiteral("Line1")); }
inline QWidget& TableArea(const Form1& form) { return Part<QWidget>(form, QStringLiteral("Table")); }
inline QAction& mnuGame(const Form1& form) { return Part<QAction>(form, QStringLiteral("mnuGame")); }
inline QAction& mnuExit(const Form1& form) { return Part<QAction>(form, QStringLiteral("mnuExit")); }

// The window as the rules reach it.
inline Table& TableOf(Form1& form) { return form; }

// The picture of a place as tests name it.
inline PictureBox& PlaceOf(const Form1& form, int place) {
  if (place == kDeck) return NewCard(form);
  if (place == kDiscardPile) return Picture1(form);
  return Pic(form, place);
}

// Presses the deck or card place 0..28, as a click that reaches it does.
inline void Press(Form1& form, int place) {
  if (place == kDeck) {
    form.NewCard_Click();
  } else {
    form.Pic_Click(place);
  }
}

}  // namespace zarimbo
