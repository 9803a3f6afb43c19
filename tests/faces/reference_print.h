#pragma once

// The ranks as a common typeface prints them, to read a face's ink against:
// the faces' own lettering is drawn by their generator, and a fault in it
// must not also be the yardstick. The typeface is found by its family name
// through Qt's font database, as any program on the machine would find it.
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cstdlib>

#include "../support/missing_part.h"
#include "face_ink.h"

inline const QString kReferenceFamily = QStringLiteral("DejaVu Sans");
inline const QString kReferenceStyle = QStringLiteral("Bold");
inline const QString kReferencePackage = QStringLiteral("fonts-dejavu-core");
// Large enough that the outlines carry every detail of the letters.
constexpr int kReferencePointSize = 100;

// What a card's index prints for rank 1..13.
inline const QStringList kRankTexts{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Why the reference typeface cannot be used here, or nothing when it can.
inline QString ReferenceFontMissing() {
  const QFont font = QFontDatabase::font(kReferenceFamily, kReferenceStyle, kReferencePointSize);
  const QFontInfo found(font);
  if (QFontDatabase::families().contains(kReferenceFamily) && found.family() == kReferenceFamily &&
      found.styleName() == kReferenceStyle) {
    return {};
  }
  return QStringLiteral("the reference font %1 %2 is not installed (Debian package %3)")
      .arg(kReferenceFamily, kReferenceStyle, kReferencePackage);
}

// Ends the test program when the reference typeface is missing, since
// nothing can then be read against it: skipped on a developer's machine,
// failed on CI, where the deps script installs it.
inline void RequireReferenceFont() {
  if (const QString missing = ReferenceFontMissing(); !missing.isEmpty()) std::exit(MissingPart(missing));
}

// The text in the reference typeface, stretched to fill a box of the given
// size, as ink.
inline InkMask Printed(const QString& text, const QSize& size) {
  QPainterPath outline;
  outline.addText(QPointF(), QFontDatabase::font(kReferenceFamily, kReferenceStyle, kReferencePointSize), text);
  const QRectF ink = outline.boundingRect();
  QTransform fit;
  fit.scale(size.width() / ink.width(), size.height() / ink.height());
  fit.translate(-ink.left(), -ink.top());

  QImage print(size, QImage::Format_ARGB32);
  print.fill(Qt::white);
  QPainter painter(&print);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPath(fit.map(outline));
  painter.end();
  return InkMask(print, print.rect(), Ink::kBlack);
}

// How far two masks of one size agree: the pixels inked in both over those
// inked in either, 1 for the same shape, 0 for none in common.
inline double Overlap(const InkMask& a, const InkMask& b) {
  int both = 0, either = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      both += a.At(x, y) && b.At(x, y) ? 1 : 0;
      either += a.At(x, y) || b.At(x, y) ? 1 : 0;
    }
  }
  return either == 0 ? 0 : static_cast<double>(both) / either;
}
