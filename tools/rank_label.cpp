#include "rank_label.h"

#include <QFontInfo>
#include <QTransform>
#include <algorithm>

namespace zarimbo::tools {

QString RankText(int rank) {
  switch (rank) {
    case 1: return QStringLiteral("A");
    case 11: return QStringLiteral("J");
    case 12: return QStringLiteral("Q");
    case 13: return QStringLiteral("K");
    default: return QString::number(rank);
  }
}

QPainterPath LetteredPath(const QString& text, const QFont& font) {
  // A small share of the font's size between glyphs, instead of their own
  // side bearings, keeps two digits in a narrow corner.
  const double gap = QFontInfo(font).pixelSize() * 0.04;
  QPainterPath lettered;
  double x = 0;
  for (const QChar c : text) {
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString(c));
    const QRectF ink = glyph.boundingRect();
    lettered.addPath(glyph.translated(x - ink.left(), 0));
    x += ink.width() + gap;
  }
  const QRectF ink = lettered.boundingRect();
  return lettered.translated(-ink.left(), -ink.top());
}

QPainterPath FitInto(const QPainterPath& path, const QRectF& box) {
  const QRectF ink = path.boundingRect();
  if (ink.isEmpty()) return path;
  const double scaleY = box.height() / ink.height();
  const double scaleX = std::min(scaleY, box.width() / ink.width());
  QTransform fit;
  fit.translate(box.center().x(), box.center().y());
  fit.scale(scaleX, scaleY);
  fit.translate(-ink.center().x(), -ink.center().y());
  return fit.map(path);
}

}  // namespace zarimbo::tools
