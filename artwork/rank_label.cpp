#include "rank_label.h"

#include <QTransform>
#include <algorithm>

#include "rank_glyphs.h"

namespace zarimbo::artwork {

namespace {

// The space between two glyphs, as a share of their height: tighter than
// type is usually set, to keep two digits in a narrow corner.
constexpr double kLetterGap = 0.055;

}  // namespace

QString RankText(int rank) {
  switch (rank) {
    case 1:
      return QStringLiteral("A");
    case 11:
      return QStringLiteral("J");
    case 12:
      return QStringLiteral("Q");
    case 13:
      return QStringLiteral("K");
    default:
      return QString::number(rank);
  }
}

QPainterPath LetteredPath(const QString& text) {
  QPainterPath lettered;
  double x = 0;
  for (const QChar c : text) {
    const QPainterPath glyph = RankGlyph(c);
    const QRectF ink = glyph.boundingRect();
    lettered.addPath(glyph.translated(x - ink.left(), 0));
    x += ink.width() + kLetterGap;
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

}  // namespace zarimbo::artwork
