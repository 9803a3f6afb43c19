#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <Qt>

// The picture as Qt's painter smooths it when it draws it at half its width
// and height, into a transparent picture of the premultiplied format that a
// card place draws in.
inline QImage PaintedHalf(const QImage& picture) {
  QImage half(picture.size() / 2, QImage::Format_ARGB32_Premultiplied);
  half.fill(Qt::transparent);
  QPainter painter(&half);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRect(QPoint(0, 0), half.size()), picture);
  painter.end();
  return half;
}
